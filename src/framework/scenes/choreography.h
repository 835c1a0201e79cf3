// Each screen-change effect as data: where the new screen starts, and what moves when.
#pragma once

#include "framework/scenes/effect.h"
#include "platform/time/tween.h"

namespace tollundra {

struct Choreography {
    enum class Actor {
        Old,
        New,
        OldVeil,  // Black over the old screen, clear at first.
        NewVeil,  // Black over the new screen, at kVeilAlpha at first.
        Curtain,  // The app's background over both screens, clear at first.
        Extras    // The effect's `transObjects`.
    };

    struct Pose {
        double x = 0;
        double y = 0;
        double alpha = 1;
        double xScale = 1;
        double yScale = 1;
    };

    struct Motion {
        Actor actor;
        Tween tween;
    };

    // Motions that start together. The phase is over when its first motion is.
    using Phase = std::vector<Motion>;

    static constexpr double kVeilAlpha = 0.5;

    Pose newStart;
    bool oldOnTop = false;
    std::vector<Phase> phases;
};

Choreography choreographyOf(Effect effect, const EffectParams& params, Millis time, QSizeF screen);

}  // namespace tollundra
