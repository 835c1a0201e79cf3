/*
 * Opens a sheet with two groups of buttons and taps on, between and around them.
 */
#include "framework/action_sheet.h"

#include <gmock/gmock.h>

#include "support/core_fixture.h"

namespace tollundra {
namespace {

using ActionSheetTest = CoreTest;

TEST_F(ActionSheetTest, OnlyAButtonClosesItAndIsReportedOnceTheSheetHasGone) {
    const struct {
        double y;
        // Indexes run on across both groups, so Cancel in the second is 3.
        int index;
    } cases[] = {{420, 0}, {534, 1}, {536, 2}, {602, 3}, {657, 3}};
    for (const auto& [y, index] : cases) {
        std::vector<int> chosen;
        creator::showActionSheet({{{"Camera"}, {"Photo Library"}, {"Files"}}, {{"Cancel", Font::Face::Bold}}},
                                 {lifetime, [&](int choice) { chosen.push_back(choice); }});
        ticker.advance(200ms);
        // Above the sheet, just above Camera, in the gap before Cancel and just below it.
        for (const double miss : {100, 418, 596, 660}) tap({187, miss});
        tap({187, y});
        // A second tap while the sheet is closing must not report again.
        tap({187, y});
        EXPECT_TRUE(chosen.empty());
        ticker.advance(200ms);
        EXPECT_THAT(chosen, testing::ElementsAre(index));
        EXPECT_TRUE(stage().children().empty());
    }
}

}  // namespace
}  // namespace tollundra
