// How the system's own controls take input.
#pragma once

#include <functional>

namespace tollundra {

class DisplayObject;

// Makes an object a button. `showDown` hears the finger come and go; `action` runs when a touch that began on the
// object ends on it.
void onPress(DisplayObject& object, std::function<void(bool)> showDown, std::function<void()> action);

// Keeps touches, taps and the wheel from whatever lies behind the object.
void blockInputBehind(DisplayObject& object);

}  // namespace tollundra
