// The timer that sends the screen to sleep when nobody touches it.
#pragma once

#include "platform/native/hold.h"

namespace tollundra {

class IdleTimer {
public:
    virtual ~IdleTimer() = default;

    // The screen stays awake until every hold has ended.
    Hold suspend() {
        return suspended_.hold([this] { return keepAwake(); });
    }
    bool isSuspended() const { return suspended_.isHeld(); }

private:
    // Until the result, which is not null, is destroyed.
    virtual std::shared_ptr<void> keepAwake() = 0;

    HeldState suspended_;
};

IdleTimer& idleTimer();

}  // namespace tollundra
