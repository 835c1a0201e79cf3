// The registry behind transitions.h: the tweens that run, and each object's touch blocker.
#pragma once

#include <map>

#include "core/display/touch_blocker.h"
#include "core/transitions.h"

namespace tollundra {

class TransitionRegistry : private Lifetime {
public:
    using Starter = Handle (*)(DisplayObject&, const Tween&, Callback<void()>);

    Transition start(Starter starter, DisplayObject& object, const Tween& tween, BlockTouch blockTouch,
                     Callback<void()> onComplete);
    void cancel(const Transition& transition);
    void cancelAll();

private:
    void block(DisplayObject& object);

    std::vector<Transition> running_;
    std::map<const DisplayObject*, TouchBlocker> blockers_;
};

}  // namespace tollundra
