/*
 * Checks how one call rewrites the stored rating record: the count at its end goes up by one, and
 * in the f9999999 case it starts again at 1 after 100.
 */
#include "framework/rate_app.h"

#include "platform/native/alert.h"
#include "support/core_fixture.h"

namespace tollundra {
namespace {

using RateAppTest = CoreTest;

TEST_F(RateAppTest, VisitsAreCounted) {
    // Records that hold no count, such as the last two, must come back unchanged.
    const std::vector<std::pair<QString, QString>> cases{{"f20 false 1", "f20 false 2"},
                                                         {"f20 false 19", "f20 false 20"},
                                                         {"f60 false 20", "f60 false 21"},
                                                         {"f9999999 false 100", "f9999999 false 1"},
                                                         {"true", "true"},
                                                         {"nonsense", "nonsense"}};
    for (const auto& [before, after] : cases) {
        appdata().hasRated = before;
        rateapp::checkHasRated();
        EXPECT_EQ(appdata().hasRated, after);
    }
    EXPECT_TRUE(nativeAlerts().empty());
}

}  // namespace
}  // namespace tollundra
