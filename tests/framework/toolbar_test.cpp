/*
 * Checks how a Toolbar slides away and comes back as the list below it scrolls, and how the list
 * makes use of the freed space. The fixture ties both together with collapseWith() and moves one
 * finger in stages, so that a test can look at the bar while the touch is still down. The bar
 * travels 44 units in all.
 */
#include "framework/toolbar.h"

#include "framework/list_fixture.h"
#include "framework/widgets/table_view.h"

namespace tollundra {
namespace {

class ToolbarTest : public ListTest {
protected:
    ToolbarTest() {
        list.insertRow({.height = 3000});
        toolbar.collapseWith(list);
    }

    // Moves the finger by `distance`, and keeps it down.
    void scrollBy(double distance) {
        if (!pointer().isDown()) pointer().press(finger = {200, 400});
        const QPointF from = finger;
        slide(from, finger += {0, distance});
    }

    void lift() {
        // The finger rests before it lifts, so the list does not glide on and the bar settles from
        // where it was left.
        ticker.advanceFrames(8);
        pointer().release(finger);
        settle();
    }

    TableView& list = stage().add<TableView>(TableViewOptions{.top = 64, .topPadding = 32});
    Toolbar& toolbar = stage().add<Toolbar>("Seeds", ToolbarOptions{.list = list});
    QPointF finger;
};

TEST_F(ToolbarTest, LeavesWithTheListAndReturnsOnlyAfterFiftyUnitsBack) {
    scrollBy(-22);
    EXPECT_EQ(toolbar.y(), -22);
    EXPECT_EQ(toolbar.contents().alpha(), 0.5);
    // The list's area starts at 64 - 22 = 42 and still reaches the bottom at 667, so it is 625
    // high.
    EXPECT_EQ(list.bg().screenBounds(), QRectF(0, 42, 375, 625));
    scrollBy(-300);
    lift();
    EXPECT_EQ(toolbar.y(), -44);
    EXPECT_FALSE(toolbar.isShown());

    scrollBy(10);  // The list starts to move, and so turns round, 5 units in.
    scrollBy(45);
    EXPECT_EQ(toolbar.y(), -44);
    scrollBy(20);
    // The first 50 units back moved nothing; the 20 beyond them move the bar one for one. Going
    // away again needs no such start.
    EXPECT_EQ(toolbar.y(), -24);
    EXPECT_TRUE(toolbar.isShown());
    scrollBy(-10);
    EXPECT_EQ(toolbar.y(), -34);
}

TEST_F(ToolbarTest, SnapsToTheNearerEndButNeverUncoversAGapAboveTheList) {
    // 20 is less than half of 44 and snaps back, 35 is more and goes on. From 32, a drag of 60
    // leaves the list at -28, not yet 44 past its top, so the bar has to return.
    const struct { double from, distance, expected; } cases[] = {{-500, -20, 0}, {32, -60, 0}, {-500, -35, -44}};
    for (const auto& [from, distance, expected] : cases) {
        list.scrollToY(from);
        scrollBy(distance);
        lift();
        EXPECT_EQ(toolbar.y(), expected) << distance << " from " << from;
        EXPECT_EQ(list.fixed().y(), expected);
    }
}

TEST_F(ToolbarTest, StaysOverAListThatIsTooShort) {
    // The row exceeds the 603 units of the list by 44, exactly the bar's travel, which is not
    // enough.
    list.rows().front()->setHeight(647);
    scrollBy(-200);
    EXPECT_EQ(toolbar.y(), 0);
}

TEST_F(ToolbarTest, FollowsMoreSlowlyOverAHeaderAndFollowsTheWheelToo) {
    toolbar.collapseWith(list, {.height = 272, .speed = 0.5});
    pointer().turnWheel({.position = {200, 400}, .dy = -40});
    ticker.advanceFrames(8);
    EXPECT_EQ(toolbar.y(), -20);
}

TEST_F(ToolbarTest, ALongTitleReturnsToItsReducedSize) {
    toolbar.setTitle(QString(60, 'W'));
    scrollBy(-20);
    lift();
    // The title is 235 wide again, with 70 free on either side of a 375 screen.
    EXPECT_NEAR(toolbar.header().left(), 70, 0.01);
    EXPECT_NEAR(toolbar.header().right(), 305, 0.01);
}

TEST_F(ToolbarTest, ATapBelowTheStatusBarScrollsToTheTop) {
    tap({200, 400});
    list.scrollToY(-500);
    tap({200, 10});
    settle();
    EXPECT_EQ(list.getContentPosition(), -500);
    tap({200, 40});
    settle();
    EXPECT_EQ(list.getContentPosition(), 32);
}

}  // namespace
}  // namespace tollundra
