// The idle timer of a desktop is its screen saver. Without a session bus there is nobody to ask, and nothing happens.
#pragma once

#include "platform/device/idle_timer.h"

namespace tollundra {

class ScreenSaver final : public IdleTimer {
private:
    std::shared_ptr<void> keepAwake() override;
};

}  // namespace tollundra
