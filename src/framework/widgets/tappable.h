// Makes any display object (a name, an avatar, a picture) act on a touch the way a button does.
#pragma once

#include "framework/widgets/hand_over.h"

namespace tollundra {

struct TapOptions {
    HandOver handOver = kInList;
    // Hears true when the finger comes down, and false when it lifts or the list takes over.
    Callback<void(bool pressed)> onHighlight;
    // The finger has lifted, wherever it is, without the list having taken over.
    Callback<void()> onRelease;
};

// The object follows only the touches that begin on it, and consumes every touch.
Handle makeTappable(DisplayObject& object, TapOptions options);

// A touch on the object can only scroll the list, and never reaches what lies under it.
inline void passTouchesToList(DisplayObject& object) { makeTappable(object, {.handOver = HandOver::beyond(0)}); }

// An `onHighlight` that makes the object translucent while it is pressed.
Callback<void(bool)> dimming(DisplayObject& object, double pressedAlpha = 0.5);

}  // namespace tollundra
