// The app's tweens. They can keep the user from tapping into a view that is still moving.
#pragma once

#include "platform/time/tween.h"

namespace tollundra {

// With Yes, a touch blocker lies over the screen. It belongs to the object: it goes as soon as any of the object's
// transitions completes or is cancelled, or the object dies.
enum class BlockTouch { No, Yes };

// Refers to a tween started here. Dropping it changes nothing, and cancelling is always safe.
class Transition {
public:
    Transition() = default;

    bool isActive() const { return tween_.isActive(); }
    // The completion callback does not run.
    void cancel() const;

private:
    friend class TransitionRegistry;
    Transition(Handle tween, const DisplayObject& object) : tween_(std::move(tween)), object_(&object) {}

    Handle tween_;
    const DisplayObject* object_ = nullptr;  // Alive for as long as the tween is active.
};

namespace transitions {

// `onComplete` runs after the blocker has gone.
Transition to(DisplayObject& object, const Tween& tween, Callback<void()> onComplete = {});
Transition to(DisplayObject& object, const Tween& tween, BlockTouch blockTouch, Callback<void()> onComplete = {});

Transition from(DisplayObject& object, const Tween& tween, Callback<void()> onComplete = {});
Transition from(DisplayObject& object, const Tween& tween, BlockTouch blockTouch, Callback<void()> onComplete = {});

void cancelAll();

}  // namespace transitions
}  // namespace tollundra
