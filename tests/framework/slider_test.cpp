/*
 * Checks that a Slider clamps and truncates what code sets without reporting it, and reports each
 * step of a touch.
 */
#include "framework/controls/slider.h"

#include <gmock/gmock.h>

#include "support/core_fixture.h"

namespace tollundra {
namespace {

using SliderTest = CoreTest;

TEST_F(SliderTest, ReportsEveryStepOfATouchButNothingSetFromCode) {
    std::vector<int> values;
    auto& slider = stage().add<Slider>(
        At::centerLeft(50, 100), SliderOptions{.width = 220, .leftWidth = 20, .listener = {lifetime, [&](int value) {
                                                                                               values.push_back(value);
                                                                                           }}});
    for (const auto& [set, kept] : {std::pair{42.9, 42}, {-5, 0}, {250, 100}}) {
        slider.setValue(set);
        EXPECT_EQ(slider.value(), kept);
    }
    // Press and three moves give four reports. Each move of 100 adds 50, as 0 to 100 spans 200
    // units; the repeated 100 is reported too.
    drag({111, 100}, {411, 300}, 3);
    EXPECT_THAT(values, testing::ElementsAre(25, 75, 100, 100));
}

}  // namespace
}  // namespace tollundra
