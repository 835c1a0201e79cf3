// A web page laid over the screen, under a toolbar whose back button takes it away again.
#pragma once

#include <QString>

#include "platform/time/millis.h"

namespace tollundra {

// From the right it comes in 200 ms and goes in 320 ms; from the foot of the screen it rises and sinks in `time`.
struct OverlayEntrance {
    bool rises = false;
    Millis time{};

    static OverlayEntrance fromRight() { return {}; }
    static OverlayEntrance fromBottom(Millis time) { return {.rises = true, .time = time}; }
};

// The screen below stays as it is. The overlay also goes with the next screen change.
void showWebOverlay(const QString& title, const QString& address,
                    OverlayEntrance entrance = OverlayEntrance::fromRight());

}  // namespace tollundra
