/*
 * Checks how large a window draws the stage, how its pixels map to stage units, and which window
 * events are passed on. Events are sent straight to the window, and a frame is advanced before a
 * picture is taken so that changes are drawn.
 */
#include "platform/window/window.h"

#include <QApplication>
#include <QMouseEvent>

#include "platform/display/shapes.h"
#include "support/platform_fixture.h"

namespace tollundra {
namespace {

using WindowTest = PlatformTest;

TEST(FittingPixelRatio, FillsTheScreenInQuarterStepsAndShrinksToASmallOne) {
    EXPECT_EQ(fittingPixelRatio({375, 667}, {1366, 740}), 1);
    // 1.5 would need 1000.5 of the 1040 in height, yet 1.25 is expected, so some room must stay
    // free.
    EXPECT_EQ(fittingPixelRatio({375, 667}, {1920, 1040}), 1.25);
    EXPECT_EQ(fittingPixelRatio({375, 667}, {3840, 2100}), 2.75);
    EXPECT_LT(fittingPixelRatio({768, 1024}, {1366, 740}) * 1024, 740);
}

TEST_F(WindowTest, AWideWindowCentresTheContentForEyeAndMouse) {
    Window window("Test");
    // At ratio 2 the content is 750 wide, which leaves a margin of 100 on each side. The square
    // starts at x 100 + 10 * 2 = 120 and y 200.
    window.resize(950, 1334);
    window.show();
    auto& square = stage().add<Rect>(10, 100, 20, 20, QColor(Qt::red));
    QPointF touched;
    square.onTouch(lifetime, [&](const Touch& touch) { return touched = touch.position(), true; });
    ticker.advanceFrames(1);
    EXPECT_EQ(window.grab().toImage().pixelColor(130, 210), QColor(Qt::red));

    QMouseEvent press(QEvent::MouseButtonPress, QPointF(130, 210), QPointF(), Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(&window, &press);
    // The centre of the pixel counts: (130.5 - 100) / 2 = 15.25 and 210.5 / 2 = 105.25.
    EXPECT_EQ(touched, QPointF(15.25, 105.25));

    square.moveBy(100, 0);
    ticker.advanceFrames(1);
    EXPECT_EQ(window.grab().toImage().pixelColor(130, 210), QColor(Qt::black));
}

TEST_F(WindowTest, ShiftTurnsTheWheelSideways) {
    Window window("Test");
    window.resize(375, 667);
    auto& area = stage().add<Rect>(screenRect(), QColor(Qt::red));
    std::vector<QPointF> turns;
    area.onWheel(lifetime, [&](const Wheel& wheel) { return turns.emplace_back(wheel.dx, wheel.dy), true; });
    const QPoint down(0, -QWheelEvent::DefaultDeltasPerStep);
    const QPoint right(-QWheelEvent::DefaultDeltasPerStep, 0);
    for (const auto& [angle, modifiers] : {std::pair{down, Qt::NoModifier},
                                           {down, Qt::ShiftModifier},
                                           {right, Qt::NoModifier},
                                           {right, Qt::ShiftModifier}}) {
        QWheelEvent wheel({100, 100}, {100, 100}, {}, angle, Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&window, &wheel);
    }
    // One step of 120 scrolls 70 units. Shift moves a vertical turn to x and leaves one that is
    // already sideways alone.
    EXPECT_EQ(turns, (std::vector<QPointF>{{0, -70}, {-70, 0}, {-70, 0}, {-70, 0}}));
}

TEST_F(WindowTest, OnlyComingBackFromMinimisedCountsAsRestored) {
    Window window("Test");
    int restored = 0;
    window.onRestored.add(lifetime, [&] { ++restored; });
    // Leaving the maximised state also ends in WindowNoState, but must not count.
    for (const auto state : {Qt::WindowMaximized, Qt::WindowNoState, Qt::WindowMinimized, Qt::WindowNoState}) {
        window.setWindowState(state);
    }
    EXPECT_EQ(restored, 1);
}

}  // namespace
}  // namespace tollundra
