// Tells the server that the user is online: at once, at the server's period, and at every resume.
#pragma once

#include "platform/listeners.h"

namespace tollundra {

class ActivityPing : Lifetime {
public:
    ActivityPing();

    // Takes up the period that the server's settings now give.
    void restartTimer();

private:
    Handle timer_;
};

}  // namespace tollundra
