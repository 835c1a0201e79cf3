/*
 * Puts a stored value into the app data for each case, runs the check, presses one button and
 * reads back what was stored, all within a single launch of the app.
 */
#include "framework/rate_app.h"
#include "journeys/support/shell_journey.h"

namespace tollundra {
namespace {

using RatePromptJourney = ShellJourney;

TEST_F(RatePromptJourney, EachAnswerIsRemembered) {
    const std::vector<std::array<QString, 3>> cases{{"f20 false 20", "Nope", "f60 false 1"},
                                                    {"f60 false 60", "Nope", "f9999999 false 1"},
                                                    {"f60 false 60", "Rate this app", "true"}};
    phone.launch();
    for (const auto& [before, button, after] : cases) {
        appdata().hasRated = before;
        rateapp::checkHasRated();
        phone.settle();
        phone.tap(button);
        EXPECT_EQ(creator::readAppData()->hasRated, after);
    }
    // The opener's record covers all three cases, so its single entry belongs to the one tap on
    // "Rate this app", and both "Nope" taps must have opened nothing.
    EXPECT_EQ(recorded().opener.opened, QStringList{community.site() + "store/reviews?id=1"});
}

}  // namespace
}  // namespace tollundra
