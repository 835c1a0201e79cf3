/*
 * Checks that a transition blocks touches while it runs and lets them through again however it
 * ends. A listener on the stage tells whether a tap got through, and the tests move the clock by
 * hand between taps. The slides share one panel, because a blocker belongs to the object being
 * moved and not to a single tween.
 */
#include "core/transitions.h"

#include "support/core_fixture.h"

namespace tollundra {
namespace {

class Transitions : public CoreTest {
protected:
    Transitions() {
        creator::newImage(stage()).onTouch(lifetime, [this](const Touch&) { return touched_ = true; });
    }

    bool isBlocked() {
        // Cleared before the tap, so an earlier touch cannot pass for this one.
        touched_ = false;
        tap({200, 300});
        return !touched_;
    }

    Transition slide(Millis time, BlockTouch blockTouch = BlockTouch::Yes) {
        return transitions::to(panel, {.time = time, .x = 100}, blockTouch, {lifetime, [this] { ++completions; }});
    }

    Group& panel = stage().add<Group>();
    int completions = 0;

private:
    bool touched_ = false;
};

TEST_F(Transitions, BlocksUntilTheTweenHasEnded) {
    slide(200ms);
    EXPECT_TRUE(isBlocked());
    ticker.advance(220ms);
    EXPECT_FALSE(isBlocked());
    EXPECT_EQ(panel.x(), 100);
    EXPECT_EQ(completions, 1);
}

TEST_F(Transitions, TheFirstTweenOfAnObjectToEndTakesItsBlocker) {
    slide(900ms);
    slide(900ms);
    slide(100ms, BlockTouch::No);
    ticker.advance(120ms);
    // The short slide had no blocker of its own, yet its end opens the stage although the other
    // two were given 900 ms.
    EXPECT_FALSE(isBlocked());
}

TEST_F(Transitions, AStaleHandleLeavesTheNextBlockerAlone) {
    const Transition first = slide(100ms);
    ticker.advance(120ms);
    slide(900ms);
    // This handle's tween has already ended, so cancelling it must not touch the blocker of the
    // slide now running.
    first.cancel();
    EXPECT_TRUE(isBlocked());
}

TEST_F(Transitions, CancellingOrRemovingUnblocksWithoutCompleting) {
    const std::function<void(Transition)> endings[] = {[](Transition running) { running.cancel(); },
                                                       [](Transition) { transitions::cancelAll(); },
                                                       [&](Transition) { panel.remove(); }};
    for (const auto& end : endings) {
        end(slide(200ms));
        EXPECT_FALSE(isBlocked());
        // Runs past the 200 ms the slide would have taken, so a completion that was merely delayed
        // would show.
        ticker.advance(300ms);
        EXPECT_EQ(completions, 0);
    }
}

}  // namespace
}  // namespace tollundra
