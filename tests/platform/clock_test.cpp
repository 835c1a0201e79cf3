#include <gmock/gmock.h>

#include "platform/display/shapes.h"
#include "platform/time/timers.h"
#include "support/platform_fixture.h"

namespace tollundra {
namespace {

using FrameClock = PlatformTest;

TEST_F(FrameClock, ATimerFiresAtMostOncePerFrame) {
    int ticks = 0;
    repeat(lifetime, 1ms, 14, [&] { ++ticks; });
    EXPECT_EQ(ticks, 0);
    ticker.advanceFrames(13);
    EXPECT_EQ(ticks, 13);
    ticker.advanceFrames(5);
    EXPECT_EQ(ticks, 14);
    EXPECT_FALSE(frameClock().nextTimer());
}

TEST_F(FrameClock, AFrameWritesThenCompletesThenFiresTimersThenListeners) {
    QStringList log;
    auto& first = stage().add<Rect>(10, 10);
    auto& second = stage().add<Rect>(10, 10);
    everyFrame(lifetime, [&] { log << "listener"; });
    after(lifetime, 0ms, [&] { log << "timer"; });
    tweenTo(first, {.time = 1ms, .x = 1}, {lifetime, [&] { log << QString("second at %1").arg(second.x()); }});
    tweenTo(second, {.time = 1ms, .x = 7});

    ticker.advanceFrames(1);
    EXPECT_THAT(log, testing::ElementsAre("second at 7", "timer", "listener"));
}

TEST_F(FrameClock, TweensStartAfterTheirDelayAndEndExactly) {
    auto& rect = stage().add<Rect>(10, 10);
    tweenTo(rect, {.time = 100ms, .delay = 100ms, .ease = Ease::OutExpo, .x = 0.3});
    tweenFrom(rect, {.time = 100ms, .alpha = 0});
    EXPECT_EQ(rect.alpha(), 0);

    ticker.advance(50ms);
    EXPECT_EQ(rect.x(), 5);
    EXPECT_NEAR(rect.alpha(), 0.5, 0.001);
    ticker.advance(150ms);
    EXPECT_EQ(rect.x(), 0.3);
    EXPECT_FALSE(frameClock().isAnimating());
}

TEST_F(FrameClock, NothingRunsAfterItsOwnerOrItsCancellation) {
    const auto fail = [] { ADD_FAILURE(); };
    auto& doomed = stage().add<Rect>(10, 10);
    auto& survivor = stage().add<Rect>(10, 10);
    after(doomed, 50ms, fail);
    everyFrame(doomed, fail);
    tweenTo(doomed, {.x = 9}, {lifetime, fail});
    tweenTo(survivor, {.x = 9}, {doomed, fail});
    tweenTo(survivor, {.y = 9}, {lifetime, fail}).cancel();
    Lifetime visit;
    every(visit, 10ms, fail);

    doomed.remove();
    visit.reset();
    ticker.advance(1s);
    EXPECT_EQ(QPointF(survivor.x(), survivor.y()), QPointF(9, 5));
}

}  // namespace
}  // namespace tollundra
