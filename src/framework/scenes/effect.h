// The ways in which one screen can give way to the next.
#pragma once

#include <QRectF>
#include <optional>
#include <vector>

#include "platform/lifetime.h"
#include "platform/time/millis.h"

namespace tollundra {

class DisplayObject;

enum class Effect {
    None,
    OverFromRightNew,  // going deeper
    ToRightNew,        // going back
    OverFromBottom,    // opening a modal screen
    ToBottom,          // leaving one
    MoveFromRight,
    MoveFromLeft,
    MoveFromTop,
    MoveFromBottom,
    OverFromRight,
    OverFromLeft,
    OverFromTop,
    ToRight,
    Crossfade,
    FadeIn,
    FadeOut,
    ZoomOut,
    Fade,
    Flip,
    DownFlip
};

struct EffectParams {
    double animEndX = 0;  // Added to where the old screen ends in MoveFromRight and MoveFromLeft.
    double startX = 0;    // Both are added to where the new screen starts.
    double startY = 0;
    std::optional<Millis> fxTime;  // A new length for this effect and all later ones.

    // For ZoomOut: what the old screen shrinks into, and what fades away meanwhile.
    QRectF zoomTarget;
    std::vector<Ref<DisplayObject>> transObjects;
};

}  // namespace tollundra
