// Plays one screen-change effect on the two layers that hold the screens, and blocks touches meanwhile.
#pragma once

#include "core/display/touch_blocker.h"
#include "framework/scenes/choreography.h"
#include "platform/display/group.h"

namespace tollundra {

// Add it beside the layers. It removes itself, and all that the effect has drawn, before it reports the end.
class EffectPlayer : public Group {
public:
    EffectPlayer(Group& oldLayer, Group& newLayer, Choreography choreography, const EffectParams& params,
                 Callback<void()> onEnd);

private:
    void playPhase(size_t index);
    DisplayObject& cast(Choreography::Actor actor);
    void end();

    Group& oldLayer_;
    Group& newLayer_;
    Choreography choreography_;
    std::vector<Ref<DisplayObject>> extras_;
    Callback<void()> onEnd_;
    TouchBlocker blocker_;
    Scoped<DisplayObject> veil_;
    Ref<DisplayObject> curtain_;
};

}  // namespace tollundra
