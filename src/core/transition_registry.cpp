/*
 * Starts tweens, remembers them for cancelAll(), and keeps at most one touch blocker per object. A
 * blocker goes by completion, by cancel() or with its object.
 */
#include "core/transition_registry.h"

namespace tollundra {

Transition TransitionRegistry::start(Starter starter, DisplayObject& object, const Tween& tween, BlockTouch blockTouch,
                                     Callback<void()> onComplete) {
    // The completion callback does not run in this case.
    if (!object.isAlive()) return {};
    if (blockTouch == BlockTouch::Yes) block(object);

    const auto finish = [this, &object, onComplete = std::move(onComplete)] {
        // Erased first, so that a blocker which onComplete() sets up for the same object survives.
        blockers_.erase(&object);
        onComplete();
    };
    const Transition transition(starter(object, tween, {*this, finish}), object);
    std::erase_if(running_, [](const Transition& earlier) { return !earlier.isActive(); });
    running_.push_back(transition);
    return transition;
}

void TransitionRegistry::cancel(const Transition& transition) {
    // Keeps a finished transition from taking the blocker of a later one on the same object.
    if (!transition.isActive()) return;
    transition.tween_.cancel();
    blockers_.erase(transition.object_);
}

void TransitionRegistry::cancelAll() {
    for (const Transition& transition : std::exchange(running_, {})) cancel(transition);
}

void TransitionRegistry::block(DisplayObject& object) {
    Rect& blocker = creator::makePreventTouch();
    blockers_[&object] = blocker;
    object.whenRemoved(blocker, [this, &object] { blockers_.erase(&object); });
}

}  // namespace tollundra
