/*
 * Checks how a Switch turns a touch into on or off, alone and inside a scrolling list. What counts
 * is how far the finger is from its starting point, sideways, when it lifts or when the list takes
 * the touch over. The switch reports a change through its callback after the knob has arrived, so
 * the tests advance the clock before they look at the collected changes.
 */
#include "framework/controls/switch.h"

#include "framework/widgets/scroll_view.h"
#include "support/core_fixture.h"

namespace tollundra {
namespace {

class SwitchTest : public CoreTest {
protected:
    static constexpr QPointF kMiddle{200, 300};

    Switch& makeSwitch(bool on, Group& parent = stage()) {
        changes.clear();
        return parent.add<Switch>(At::center(kMiddle.x(), kMiddle.y()),
                                  Callback<void(bool)>(lifetime, [this](bool now) { changes.push_back(now); }), on);
    }

    std::vector<bool> changes;
};

TEST_F(SwitchTest, TheSidewaysDistanceAtTheLiftDecides) {
    const struct {
        bool before;
        double dx;
        bool after;
    } cases[] = {{false, 0, true}, {true, 0, false},  {false, 7, false}, {false, 8, true},
                 {true, -8, true}, {true, -9, false}, {true, 30, true},  {false, -30, false}};
    for (const auto& [before, dx, after] : cases) {
        SCOPED_TRACE(dx);
        auto& toggle = makeSwitch(before);
        drag(kMiddle, kMiddle + QPointF(dx, 0));
        ticker.advance(250ms);
        EXPECT_TRUE(changes.empty()) << "reported before the knob had arrived";
        ticker.advance(250ms);
        EXPECT_EQ(toggle.isOn(), after);
        EXPECT_EQ(changes, before == after ? std::vector<bool>() : std::vector{after});
        toggle.remove();
    }
}

TEST_F(SwitchTest, AVerticalDragScrollsTheListUnlessTheKnobIsAlreadyMoving) {
    auto& list = stage().add<ScrollView>(ScrollViewOptions{.scrollHeight = 2000});
    makeSwitch(false, list.content());
    pointer().press(kMiddle);
    // These 12 units sideways claim the touch for the knob, so the 80 units upwards that follow do
    // not scroll the list.
    slide(kMiddle, kMiddle + QPointF(12, 0));
    slide(kMiddle + QPointF(12, 0), kMiddle + QPointF(12, -80));
    pointer().release(kMiddle + QPointF(12, -80));
    ticker.advance(1s);
    EXPECT_EQ(list.getContentPosition(), 0);

    drag(kMiddle, kMiddle - QPointF(0, 80));
    ticker.advance(1s);
    EXPECT_LT(list.getContentPosition(), -60);
    EXPECT_EQ(changes, std::vector{true});
}

TEST_F(SwitchTest, OnlyWhereTheFingerLiftsOrLeavesForTheListCounts) {
    const struct {
        const char* name;
        bool before;
        std::vector<QPointF> moves;
        bool after;
    } cases[] = {
        {"wanders and comes back", false, {{20, 0}, {-15, 1}, {0, 0}}, true},
        {"wanders and stops short", false, {{20, 0}, {-15, 1}, {7, 0}}, false},
        {"leaves for the list 9 to the right", false, {{9, 10}}, true},
        {"leaves for the list 8 to the left", true, {{-8, 10}}, true},
        {"leaves for the list 9 to the left", true, {{-9, 10}}, false},
    };
    for (const auto& [name, before, moves, after] : cases) {
        auto& list = stage().add<ScrollView>(ScrollViewOptions{.scrollHeight = 2000});
        const Switch& toggle = makeSwitch(before, list.content());
        QPointF finger = kMiddle;
        pointer().press(finger);
        // Each move is an offset from the starting point, not from the move before; exchange()
        // yields the previous position as the start of the slide and stores the new one.
        for (const QPointF move : moves) slide(std::exchange(finger, kMiddle + move), kMiddle + move, 1);
        pointer().release(finger);
        ticker.advance(1s);
        EXPECT_EQ(toggle.isOn(), after) << name;
        list.remove();
    }
}

}  // namespace
}  // namespace tollundra
