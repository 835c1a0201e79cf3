// The fixture of a journey: an empty community on a real server, and a registered player with a phone.
#pragma once

#include <gmock/gmock.h>

#include "framework/screen_names.h"
#include "journeys/support/phone.h"
#include "support/printers.h"

namespace tollundra {

class Journey : public testing::Test {
protected:
    // Call these before launching.
    void signOut() {
        phone.replace([](PhoneSetup& setup) { setup.player = {}; });
    }
    void usePhoneOf(const Player& player) {
        phone.replace([&player](PhoneSetup& setup) { setup.player = player; });
    }

    Community community;
    Player me = community.addUser("Alex");
    Phone phone{community, {.player = me}};
};

}  // namespace tollundra
