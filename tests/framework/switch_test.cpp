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

}  // namespace
}  // namespace tollundra
