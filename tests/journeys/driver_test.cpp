/*
 * Checks that the driver finds a text just when a user could see it.
 */
#include "journeys/support/journey.h"
#include "platform/display/shapes.h"
#include "platform/display/text.h"

namespace tollundra {
namespace {

using Driver = Journey;

TEST_F(Driver, SeesOnlyWhatAUserCould) {
    stage().add<Text>(At::topLeft(10, 100), "covered", Font::light(12));
    stage().add<Rect>(0, 90, 200, 40);
    stage().add<Text>(At::topLeft(10, 900), "below the screen", Font::light(12));
    stage().add<Text>(At::topLeft(10, 200), "hidden", Font::light(12)).setVisible(false);
    stage().add<Text>(At::topLeft(10, 300), "shown", Font::light(12));

    // Guards the negative checks, which would also pass if sees() found nothing whatsoever. The
    // rectangle added later covers the first text.
    EXPECT_TRUE(phone.sees("shown"));
    for (const char* text : {"covered", "below the screen", "hidden"}) EXPECT_FALSE(phone.sees(text)) << text;
}

}  // namespace
}  // namespace tollundra
