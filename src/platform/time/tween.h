// Timed changes of a display object's properties.
#pragma once

#include <QEasingCurve>
#include <optional>

#include "platform/listeners.h"
#include "platform/time/millis.h"

namespace tollundra {

class DisplayObject;

using Ease = QEasingCurve::Type;

// Written `{.time = 320ms, .ease = Ease::OutCubic, .x = 0}`. Properties that are left out are not touched.
struct Tween {
    Millis time = 500ms;
    Millis delay = 0ms;
    Ease ease = Ease::Linear;

    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> alpha;
    std::optional<double> xScale;
    std::optional<double> yScale;
    std::optional<double> rotation;
    std::optional<double> width;  // Width and height apply to shapes and images.
    std::optional<double> height;
    std::optional<double> maskX;
    std::optional<double> maskY;
};

// Starts from the values the object has when the delay is over, and ends exactly on the given ones. A tween that is
// cancelled, or whose object dies, does not complete.
Handle tweenTo(DisplayObject& object, const Tween& tween, Callback<void()> onComplete = {});

// Jumps to the given values at once and moves from there to the ones the object had.
Handle tweenFrom(DisplayObject& object, const Tween& tween, Callback<void()> onComplete = {});

// For what is not a property: calls `step` on every frame with the eased progress, which ends on exactly 1.
Handle animate(Owner owner, const Tween& timing, std::function<void(double)> step, Callback<void()> onComplete = {});

}  // namespace tollundra
