#include "journeys/support/journey.h"

namespace tollundra {
namespace {

using StartUpJourney = Journey;

TEST_F(StartUpJourney, ARegisteredPlayerIsAskedNothing) {
    phone.launch();
    EXPECT_EQ(phone.screen(), screens::kSeedList);
    EXPECT_EQ(phone.alert(), Alert());
    EXPECT_EQ(globals().udid, me.udid);
}

}  // namespace
}  // namespace tollundra
