/*
 * Drives the colour picker through taps and drags and checks the colours it hands back. Each test
 * opens it with a colour, touches it, closes it and reads the results, which gather in one vector
 * in the order of closing.
 */
#include "framework/controls/colorpicker.h"

#include <gmock/gmock.h>

#include "support/core_fixture.h"

namespace tollundra {
namespace {

using testing::ElementsAre;

class ColorPickerTest : public CoreTest {
protected:
    static constexpr double kSide = 150;
    static constexpr QPointF kOutside{10, 30};

    // In sides of the square, from its centre.
    static QPointF at(double x, double y) { return screenRect().center() + QPointF(x - 0.075, y - 0.075) * kSide; }

    void open(QColor color) {
        colorpicker::show({lifetime, [this](QColor result) { picked.push_back(result); }}, color);
        ticker.advance(1s);
    }

    void closeAt(QPointF point) {
        // No time is advanced between the two taps, so the second meets a picker already told to
        // close and must not add a second result.
        tap(point);
        tap(point);
        ticker.advance(1s);
        EXPECT_TRUE(stage().children().empty());
    }

    std::vector<QColor> picked;
};

TEST_F(ColorPickerTest, OnlyTheSwatchAndTheOutsideCloseItAndReportOnce) {
    open({12, 200, 77, 90});
    tap(at(-0.65, 0));
    EXPECT_TRUE(picked.empty());
    closeAt(at(-0.4, 0.6));
    open(gray(40));
    closeAt(kOutside);
    EXPECT_THAT(picked, ElementsAre(QColor(12, 200, 77, 90), gray(40)));
}

TEST_F(ColorPickerTest, DragsBeyondTheSquareHoldTheCursorOnItsEdge) {
    const std::pair<QPointF, QColor> cases[] = {
        {{1, -1}, {0, 255, 255}}, {{-1, -1}, kWhite}, {{1, 1}, kBlack}, {{0, -1}, {127, 255, 255}}};
    for (const auto& [end, expected] : cases) {
        open({0, 100, 100});
        drag(at(0, 0), at(end.x(), end.y()));
        closeAt(kOutside);
        EXPECT_EQ(picked.back(), expected);
    }
}

TEST_F(ColorPickerTest, TheBarChangesTheHueAndKeepsTheShade) {
    open({200, 0, 0});
    // The hue runs backwards down the bar: y = -1/6 is a third of the way down from the edge at
    // -0.5, and 360 - 120 = 240 degrees is blue.
    tap(at(0.65, -1.0 / 6));
    closeAt(kOutside);
    EXPECT_THAT(picked, ElementsAre(QColor(0, 0, 200)));
}

}  // namespace
}  // namespace tollundra
