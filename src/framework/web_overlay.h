// A web page laid over the screen, under a toolbar whose back button takes it away again.
#pragma once

#include <QString>
#include <optional>

#include "platform/time/millis.h"

namespace tollundra {

// From the right it comes in 200 ms and goes in 320 ms; from the foot of the screen it rises and sinks in a time of
// the caller's choice.
class OverlayEntrance {
public:
    static OverlayEntrance fromRight() { return OverlayEntrance(std::nullopt); }
    static OverlayEntrance fromBottom(Millis time) { return OverlayEntrance(time); }

    // How long it takes to rise, and to sink again; none for one that comes from the right.
    std::optional<Millis> riseTime() const { return riseTime_; }

private:
    explicit OverlayEntrance(std::optional<Millis> riseTime) : riseTime_(riseTime) {}

    std::optional<Millis> riseTime_;
};

// The screen below stays as it is. The overlay also goes with the next screen change.
void showWebOverlay(const QString& title, const QString& address,
                    OverlayEntrance entrance = OverlayEntrance::fromRight());

}  // namespace tollundra
