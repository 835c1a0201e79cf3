// The fixture behind `./check screens`: a newcomer's phone in the sample community, which saves pictures of itself.
// DEVICE in the environment chooses another device, as --device does.
#pragma once

#include <gtest/gtest.h>

#include "framework/screen_names.h"
#include "journeys/support/phone.h"

namespace tollundra {

class Gallery : public testing::Test {
protected:
    // Writes build/screens/<name>.png, or <device>/<name>.png there.
    void shoot(const QString& name) const;

    Community community{Community::Start::WithSample};
    Player me = community.addUser("Newcomer");
    Phone phone{community, {.device = qEnvironmentVariable("DEVICE", "iphone"), .pixelRatio = 2, .player = me}};
};

}  // namespace tollundra
