/*
 * Passes the app's tweens to the registry of the current Core. to() and from() differ only in the
 * starter they hand over, and the overloads without a BlockTouch choose No.
 */
#include "core/transitions.h"

#include "core/core.h"

namespace tollundra {

// Goes through the registry because cancelling the tween alone would leave the object's touch
// blocker in place.
void Transition::cancel() const { Core::current().transitions.cancel(*this); }

namespace transitions {

Transition to(DisplayObject& object, const Tween& tween, Callback<void()> onComplete) {
    return to(object, tween, BlockTouch::No, std::move(onComplete));
}

Transition to(DisplayObject& object, const Tween& tween, BlockTouch blockTouch, Callback<void()> onComplete) {
    return Core::current().transitions.start(tweenTo, object, tween, blockTouch, std::move(onComplete));
}

Transition from(DisplayObject& object, const Tween& tween, Callback<void()> onComplete) {
    return from(object, tween, BlockTouch::No, std::move(onComplete));
}

Transition from(DisplayObject& object, const Tween& tween, BlockTouch blockTouch, Callback<void()> onComplete) {
    return Core::current().transitions.start(tweenFrom, object, tween, blockTouch, std::move(onComplete));
}

void cancelAll() { Core::current().transitions.cancelAll(); }

}  // namespace transitions
}  // namespace tollundra
