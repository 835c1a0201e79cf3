/*
 * Tests the arithmetic of scrolling without a view or a display: dragging, coasting, springing
 * back and the scroll bar's size. Times are passed in by hand, so every speed and distance can be
 * worked out exactly. Positions fall as the content moves up, from the start limit down to the end
 * limit.
 */
#include "framework/widgets/scroll_physics.h"

#include <gtest/gtest.h>

namespace tollundra {
namespace {

constexpr ScrollLimits kLongPage{.start = 32, .end = -1000};
// An end above the start stands for content that is shorter than its view.
constexpr ScrollLimits kShortPage{.start = 0, .end = 150};

ScrollMotion thrownAt(double velocity) {
    ScrollMotion motion;
    motion.grab(0ms);
    // The step covers ten milliseconds, so the speed in units per millisecond comes out as the
    // argument: -20 / 10 = -2.
    motion.drag(-500, velocity * 10, kLongPage, 10ms);
    motion.release(10ms);
    return motion;
}

TEST(ScrollPhysics, DragsInWholeUnitsAndResistsOnceBeyondALimit) {
    // A step that begins beyond a limit counts a quarter: 33 + 40 / 4 = 43. One that begins
    // exactly on the limit counts in full, 32 + 40 = 72, while content that fits resists from the
    // first step.
    const struct {
        ScrollLimits limits;
        double position, step, expected;
    } cases[] = {
        {kLongPage, 0, -10.5, -11}, {kLongPage, 32, 40, 72},        {kLongPage, 33, 40, 43},
        {kLongPage, 72, -10, 69},   {kLongPage, -1000, -40, -1040}, {kLongPage, -1001, -40, -1011},
        {kShortPage, 0, 40, 10},    {kShortPage, 0, -40, -10},
    };
    for (const auto& [limits, position, step, expected] : cases) {
        EXPECT_EQ(ScrollMotion().drag(position, step, limits, 16ms), expected) << position << " by " << step;
    }
}

TEST(ScrollPhysics, ManySmallStepsAddUpInBothDirections) {
    // Fractions must be carried over between steps: twenty steps of 0.5 make 10, while rounding
    // each step by itself would give 20 or 0.
    const struct { double from, step, expected; } cases[] = {{-500, 0.5, -490}, {-500, -0.5, -510}, {40, 1, 45}};
    for (const auto& [from, step, expected] : cases) {
        ScrollMotion motion;
        double position = from;
        for (int frame = 1; frame <= 20; ++frame) position = motion.drag(position, step, kLongPage, frame * kFrameTime);
        EXPECT_EQ(position, expected) << "steps of " << step;
    }
}

TEST(ScrollPhysics, SpringsBackToTheLimitThatWasPassedOrToTheStartWhenTheContentFits) {
    EXPECT_EQ(kLongPage.reboundFrom(32), std::nullopt);
    EXPECT_EQ(kLongPage.reboundFrom(-1000), std::nullopt);
    EXPECT_EQ(kLongPage.reboundFrom(32.5), ScrollEnd::Start);
    EXPECT_EQ(kLongPage.reboundFrom(-1000.5), ScrollEnd::End);
    for (const double position : {-20, 0, 20, 200}) EXPECT_EQ(kShortPage.reboundFrom(position), ScrollEnd::Start);
}

TEST(ScrollPhysics, CoastsInHalfUnitsLosingAFixedShareEachFrame) {
    ScrollMotion motion = thrownAt(-2);
    EXPECT_EQ(motion.coast(0, 26ms), -30);      // 1.87 x 16 = 29.92
    EXPECT_EQ(motion.coast(-30, 43ms), -60);    // 1.748 x 17 = 29.72
    EXPECT_EQ(motion.coast(-60, 59ms), -86.5);  // 1.635 x 16 = 26.16

    // At 0.935 of the speed per frame, 2 falls to about 0.0106 after 78 frames and 0.0099 after
    // 79.
    int frames = 3;
    for (; !motion.isSpent(); ++frames) motion.coast(0, frames * kFrameTime);
    EXPECT_EQ(frames, 79);
}

TEST(ScrollPhysics, OnlyAFingerThatRestsLosesItsSpeed) {
    ScrollMotion motion;
    motion.grab(0ms);
    for (int frame = 1; frame <= 15; ++frame) {
        motion.drag(0, -20, kLongPage, frame * 10ms);
        motion.holdForFrame();
        EXPECT_EQ(motion.velocity(), -2) << "frame " << frame;
    }
    // With the hold that followed the last drag, these five make six; the seventh clears the
    // speed.
    for (int frame = 0; frame < 5; ++frame) motion.holdForFrame();
    EXPECT_EQ(motion.velocity(), -2);
    motion.holdForFrame();
    EXPECT_EQ(motion.velocity(), 0);
}

TEST(ScrollPhysics, AStepThatTakesNoTimeMovesTheContentAndKeepsTheSpeed) {
    ScrollMotion motion = thrownAt(-2);
    // The time equals that of the previous drag, so a speed worked out from this step would divide
    // by zero.
    EXPECT_EQ(motion.drag(-520, -7, kLongPage, 10ms), -527);
    EXPECT_EQ(motion.velocity(), -2);
}

TEST(ScrollPhysics, TheBarRunsAlongItsTrackAndIsSqueezedBeyondIt) {
    // The track runs from 4 to 396. Content of 500 overflows by 100, a quarter of the view, so the
    // bar is 392 x 0.75 = 294 long, and halfway along its top is 4 + 98 / 2 = 53. Past an end it
    // shrinks towards a minimum of 20 and stays against that end.
    const struct {
        double contentHeight, position, top, length;
    } cases[] = {
        {500, 0, 4, 294},   {500, -50, 53, 294}, {500, -100, 102, 294}, {500, 50, 4, 245},      {500, -150, 151, 245},
        {500, 1000, 4, 20}, {795, 0, 4, 20},     {800, -400, 376, 20},  {4400, -2000, 190, 20},
    };
    for (const auto& [contentHeight, position, top, length] : cases) {
        const ScrollBarSpan span = scrollBarSpan(400, contentHeight, position).value_or(ScrollBarSpan());
        EXPECT_DOUBLE_EQ(span.top, top) << contentHeight << " at " << position;
        EXPECT_DOUBLE_EQ(span.length, length) << contentHeight << " at " << position;
    }
    EXPECT_FALSE(scrollBarSpan(400, 400, 0));
}

}  // namespace
}  // namespace tollundra
