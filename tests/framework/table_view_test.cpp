/*
 * Checks a TableView that draws views just for the rows near its visible part, while rows are
 * inserted, resized, deleted, scrolled and touched. Probe rows count how often they are rendered
 * and keep the row events they hear; the table's own events are recorded separately. Most numbers
 * follow from a table 400 high with rows 50 high, and a view's y is its place on the screen, so it
 * shrinks as the list scrolls down.
 */
#include "framework/widgets/table_view.h"

#include "framework/list_fixture.h"

namespace tollundra {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// A row that draws nothing and records how often it is rendered and which events reach it, so a
// test can tell a row that was merely moved from one that was drawn again.
struct ProbeRow : TableRow {
    explicit ProbeRow(RowOptions options = {.height = 50}) : TableRow(options) {}

    void render(RowView&) override { ++renders; }
    void onEvent(RowEvent event) override { heard.push_back(event); }

    int renders = 0;
    std::vector<RowEvent> heard;
};

// A table 400 high at the top of the screen, of rows 50 high.
class TableViewTest : public ListTest {
protected:
    void makeTable(int rowCount, TableViewOptions options = {}) {
        options.height = 400;
        table = stage().add<TableView>(options);
        record(*table);
        for (int i = 0; i < rowCount; ++i) table->insertRow<ProbeRow>();
    }

    ProbeRow& row(size_t index) { return dynamic_cast<ProbeRow&>(*table->rows().at(index)); }

    // Gives the indexes of the first and last row that have a view, both inclusive. On the way it
    // checks that the views in the parent are exactly those of these rows, in row order, so a
    // leftover or doubled view fails the test. At least one row must be drawn.
    std::pair<size_t, size_t> drawnRange() {
        auto drawn = table->rowsOf<ProbeRow>();
        std::erase_if(drawn, [](const ProbeRow* row) { return !row->view(); });
        const Group::Children& views = drawn.front()->view()->parent()->children();
        EXPECT_TRUE(std::ranges::equal(views, drawn, [](auto& view, auto* row) { return view.get() == row->view(); }));
        return {drawn.front()->index(), drawn.back()->index()};
    }

    Ref<TableView> table;
};

TEST_F(TableViewTest, DrawsOnlyTheRowsNearTheScreenAndEachOnlyOnce) {
    makeTable(5000);
    EXPECT_EQ(drawnRange(), std::pair(0UL, 11UL));
    pull({200, 390}, {200, 90});
    // At -300 the visible part is 300 to 700. With 200 more on either side it is 100 to 900, which
    // is rows 2 to 17.
    EXPECT_EQ(drawnRange(), std::pair(2UL, 17UL));
    EXPECT_EQ(row(8).view()->y(), 100);
    pull({200, 90}, {200, 200});
    EXPECT_EQ(drawnRange(), std::pair(0UL, 15UL));
    EXPECT_EQ(row(8).renders, 1);
    // Row 0 lost its view on the way down and had to be rendered again; row 8 stayed within the
    // margin throughout.
    EXPECT_EQ(row(0).renders, 2);
}

TEST_F(TableViewTest, ATallRowWidensTheMarginOfNoOtherRow) {
    makeTable(40);
    table->insertRowAt<ProbeRow>(2, RowOptions{.height = 1000});
    EXPECT_EQ(drawnRange(), std::pair(0UL, 2UL));

    table->scrollToY(-1500);
    // The rows after the tall one start at 1100. The range 1300 to 2100, again 200 beyond the
    // visible part on either side, covers rows 7 to 22; the height of 1000 must not widen it.
    EXPECT_EQ(drawnRange(), std::pair(7UL, 22UL));
    table->scrollToY(-900);
    EXPECT_EQ(drawnRange(), std::pair(2UL, 10UL));
    table->deleteRow(row(2));
    // The position stays at -900 when the tall row goes, so the range 700 to 1500 now falls on
    // rows 14 to 29.
    EXPECT_EQ(drawnRange(), std::pair(14UL, 29UL));
}

TEST_F(TableViewTest, LaterRowsMakeWayForInsertedResizedAndDeletedOnes) {
    makeTable(3, {.topPadding = 32});
    const ProbeRow& last = row(2);
    auto& inserted = table->insertRowAt<ProbeRow>(1, RowOptions{.height = 20});
    // This is 32 + 3 x 50, the end of the table before the insertion, and not the 82 where the row
    // ends up.
    EXPECT_EQ(inserted.origTop(), 182);
    EXPECT_EQ(last.view()->y(), 152);
    EXPECT_EQ(drawnRange(), std::pair(0UL, 3UL));

    inserted.setHeight(80);
    EXPECT_EQ(inserted.view()->background().height(), 80);
    EXPECT_EQ(last.view()->y(), 212);

    table->deleteRow(inserted);
    // Deleting the same row twice must have no further effect: the last row returns to 32 + 2 x 50
    // = 132 and keeps its index of 2, without being rendered again.
    table->deleteRow(inserted);
    EXPECT_EQ(last.index(), 2);
    EXPECT_EQ(last.view()->y(), 132);
    EXPECT_EQ(last.renders, 1);

    const Ref<const RowView> view = last.view();
    table->deleteAllRows();
    EXPECT_FALSE(view);
    EXPECT_EQ(table->virtualContentHeight(), 0);
}

TEST_F(TableViewTest, RowsMayChangeTheTableWhileTheyAreDrawnOrTapped) {
    makeTable(0);
    // Deletes the row from within its own render call and puts another in its place, so the table
    // must not go on working with the row it was just drawing.
    const auto replaceSelf = [this](RowView&) {
        table->deleteRow(*table->rows().front());
        table->insertRow<ProbeRow>();
    };
    table->insertRow({}, {lifetime, replaceSelf});
    EXPECT_EQ(row(0).renders, 1);

    const Ref<TableRow> doomed = table->insertRow({}, {}, {lifetime, [this](RowEvent) { table->remove(); }});
    // 70 down is in the second row, whose listener removes the whole table while the tap is still
    // being delivered.
    tap({200, 70});
    EXPECT_FALSE(doomed);
    settle();
    EXPECT_FALSE(frameClock().isAnimating());
}

TEST_F(TableViewTest, ABatchDrawsOnlyWhereItEnds) {
    makeTable(0);
    {
        const TableView::Batch batch(*table);
        for (int i = 0; i < 100; ++i) table->insertRow<ProbeRow>();
        // Without the batch, the first rows would have been drawn before this scroll. The table
        // draws once the batch goes out of scope, by then at row 50.
        table->scrollToRow(row(50));
    }
    EXPECT_EQ(row(0).renders, 0);
    EXPECT_EQ(row(50).renders, 1);
    EXPECT_EQ(row(50).view()->y(), 0);
}

TEST_F(TableViewTest, ScrollToYStaysBetweenTheTopPaddingAndTheLastRow) {
    const struct {
        int rows;
        double y, expected;
    } cases[] = {{20, -100000, -600}, {20, 500, 32}, {20, -70, -70}, {3, -70, 32}, {3, 0, 32}, {0, -70, 32}};
    for (const auto& [rows, y, expected] : cases) {
        makeTable(rows, {.topPadding = 32, .bottomPadding = 50});
        table->scrollToY(y);
        EXPECT_EQ(table->getContentPosition(), expected) << rows << " rows to " << y;
    }
}

TEST_F(TableViewTest, RowsFollowASlowScrollToItsEndBehindATouchBlocker) {
    makeTable(20);
    table->scrollToBottom(600ms);
    // Lands in the middle of the scroll and must neither stop it nor reach a row, which is why
    // ScrollToY is the one event recorded.
    tap({200, 200});
    settle();
    EXPECT_THAT(events, ElementsAre(Type::ScrollToY));
    EXPECT_EQ(row(19).view()->y(), 350);
}

TEST_F(TableViewTest, ACategoryRowSticksUntilTheNextPushesItOut) {
    makeTable(30, {.topPadding = 32, .categoryYPos = 20});
    auto& first = table->insertRowAt<ProbeRow>(0, RowOptions{.height = 22, .isCategory = true});
    auto& second = table->insertRowAt<ProbeRow>(11, RowOptions{.height = 30, .isCategory = true});  // 522 down
    const auto headerAt = [this](double position) {
        table->scrollToY(position);
        return table->fixedCategory() ? table->fixedCategory()->screenBounds() : QRectF();
    };

    EXPECT_EQ(headerAt(21), QRectF());
    EXPECT_EQ(headerAt(20), QRectF(0, 20, 375, 22));
    EXPECT_FALSE(first.view()->isVisible());
    // The second category is at 522 - 490 = 32, which is 12 short of the 20 where it takes over,
    // and the first has been pushed up to 12. At -502 the second has arrived and is the header
    // itself.
    EXPECT_EQ(headerAt(-490), QRectF(0, 12, 375, 22));
    EXPECT_EQ(headerAt(-502), QRectF(0, 20, 375, 30));
    EXPECT_EQ(headerAt(32), QRectF());

    table->scrollToY(-1000);
    const int renders = second.renders;
    table->reRenderFixedCategory();
    second.redraw();
    // One render for each of the two calls, as the category is the fixed header at this position.
    EXPECT_EQ(second.renders, renders + 2);
    table->deleteRow(second);
    EXPECT_EQ(table->fixedCategory()->height(), 22);
}

TEST_F(TableViewTest, ANativeObjectOutlivesTheViewsOfItsRow) {
    makeTable(40);
    const Scoped<Rect> player = stage().add<Rect>(100, 50);
    const auto showPlayer = [&](RowView& view) {
        view.holdNativeObject(*player);
        player->place(At::topLeft(0, 0));
    };
    table->insertRowAt(0, {}, {lifetime, showPlayer});
    table->scrollToY(-1000);
    ASSERT_TRUE(player);
    // The corner just outside the 375 x 667 screen: the object is parked there while its row has
    // no view, and is placed again when the row is rendered on the way back.
    EXPECT_EQ(player->screenBounds(), QRectF(375, 667, 100, 50));
    table->scrollToY(0);
    EXPECT_EQ(player->screenBounds(), QRectF(0, 0, 100, 50));
}

TEST_F(TableViewTest, TellsTapsPressesSwipesAndScrollsApart) {
    using enum RowEvent;
    const struct {
        const char* name;
        Millis hold;
        std::vector<QPointF> moves;
        std::vector<RowEvent> expected;
        int renders = 1;
        bool disableSwipeEvents = false;
    } cases[] = {
        {"quick", 100ms, {}, {Tap}},
        {"wobbly", 0ms, {{6, 3}}, {Tap}},
        {"held", 120ms, {}, {Press, Release}},
        {"held, then one jump", 200ms, {{0, -10}}, {Press, Release}},
        {"held, then scrolled", 200ms, {{0, -4}, {0, -10}}, {Press}, 2},
        {"right", 0ms, {{8, 2}, {8, -40}, {8, -80}}, {SwipeRight}},
        {"held, then left", 200ms, {{0, 2}, {-7, 2}}, {Press, SwipeLeft}},
        {"down, then left", 0ms, {{0, 4}, {-20, 4}}, {}},
        {"sideways without swipes", 0ms, {{30, 0}}, {Tap}, 1, true},
    };
    for (const auto& test : cases) {
        makeTable(20, {.disableSwipeEvents = test.disableSwipeEvents});
        // The middle of row 4, which spans 200 to 250.
        const QPointF start(200, 225);
        pointer().press(start);
        ticker.advance(test.hold);
        for (const QPointF move : test.moves) slide(start, start + move, 1);
        pointer().release(test.moves.empty() ? start : start + test.moves.back());
        settle();
        EXPECT_THAT(row(4).heard, ElementsAreArray(test.expected)) << test.name;
        EXPECT_EQ(row(4).renders, test.renders) << test.name;
        EXPECT_TRUE(table->fixed().children().empty()) << test.name << ": the scroll bar stayed";
        EXPECT_FALSE(frameClock().isAnimating()) << test.name;
    }
}

TEST_F(TableViewTest, ReportsOneBeginningAndOneEndForEachPeriodOfMovement) {
    makeTable(500);
    drag({200, 390}, {200, 10}, 5);
    ticker.advanceFrames(3);
    tap({200, 200});
    const double stoppedAt = table->getContentPosition();
    settle();
    // The tap can stop the list at a fraction of a unit, and settling rounds that down. The tap
    // itself brings no second BeganScroll, and EndedScroll comes once, after everything.
    EXPECT_EQ(table->getContentPosition(), std::floor(stoppedAt));
    EXPECT_THAT(events, ElementsAre(Type::Press, Type::Moved, Type::BeganScroll, Type::Moved, Type::Release,
                                    Type::Moved, Type::Press, Type::Release, Type::EndedScroll));
}

TEST_F(TableViewTest, AHardFlickIsCappedAndItsRowsFollowTheBounce) {
    makeTable(40, {.bottomPadding = 50});
    pointer().press({200, 399});
    slide({200, 399}, {200, 395}, 1);
    slide({200, 395}, {200, 0}, 1);
    pointer().release({200, 0});
    ticker.advanceFrames(1);
    EXPECT_EQ(row(12).view()->y(), 45);  // 399 by the finger, then 10 x 0.935 for a frame.
    settle();
    // After the bounce the last row rests above the bottom padding: 400 - 50 - 50 = 300.
    EXPECT_EQ(row(39).view()->y(), 300);
    EXPECT_TRUE(table->fixed().children().empty());
}

TEST_F(TableViewTest, TheWheelMovesTheRowsWithoutTouchingThem) {
    makeTable(40);
    pointer().turnWheel({.position = {200, 225}, .dy = -100});
    settle();
    EXPECT_EQ(row(4).view()->y(), 100);
    EXPECT_TRUE(row(4).heard.empty());
    EXPECT_THAT(events, ElementsAre(Type::Press, Type::BeganScroll, Type::Moved, Type::Release, Type::EndedScroll));
}

}  // namespace
}  // namespace tollundra
