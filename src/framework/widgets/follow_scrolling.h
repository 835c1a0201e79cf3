// For what is drawn according to a list's position, such as a picture that stretches when the list is pulled down.
#pragma once

#include "framework/widgets/scroll_view.h"

namespace tollundra {

// Whether the list sets out by itself, springing back or sent by code. It reports none of the steps that follow.
bool startsOwnMove(ScrollEvent::Type type);

// Calls `follow` whenever the list may have moved: under the finger, and on every frame of a move of its own.
void followScrolling(ScrollView& list, const Owner& owner, const std::function<void()>& follow);

}  // namespace tollundra
