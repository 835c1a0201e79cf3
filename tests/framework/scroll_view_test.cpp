/*
 * Plays touches and wheel turns into real scroll views and checks both the content's position and
 * the order of the events. The recorder joins a run of moves into one entry, so an expected list
 * does not depend on the number of frames. Several tests also check that the frame clock is idle
 * at the end, since a view at rest must leave no work running.
 */
#include "framework/list_fixture.h"
#include "framework/widgets/table_view.h"
#include "framework/widgets/tappable.h"

namespace tollundra {
namespace {

using testing::Contains;
using testing::ElementsAre;

class ScrollViewTest : public ListTest {
protected:
    ScrollView& addView(ScrollViewOptions options) {
        // The height is overwritten for every view made here, so a content height of 1000 puts the
        // end at 400 - 1000 = -600. All such views write to the same event list.
        options.height = 400;
        auto& view = stage().add<ScrollView>(options);
        record(view);
        return view;
    }
};

TEST_F(ScrollViewTest, ChoosesOneAxisAfterThreeUnitsAndThenCatchesUp) {
    const ScrollView& view = addView({.scrollWidth = 1000, .scrollHeight = 1000});
    pointer().press({200, 200});
    // Three units along each axis do not start a scroll yet; the fourth does, and this exact
    // diagonal goes to the vertical axis.
    slide({200, 200}, {197, 197}, 1);
    EXPECT_THAT(events, ElementsAre(Type::Press, Type::Moved));
    slide({197, 197}, {196, 196}, 1);
    EXPECT_THAT(events, Contains(Type::BeganScroll));
    EXPECT_EQ(view.getContentPosition(), 0);
    slide({196, 196}, {100, 190}, 1);
    // The content catches up with the whole way since the press, 190 - 200 = -10, including the
    // units spent on choosing the axis.
    EXPECT_EQ(view.getContentPosition(), -10);
    EXPECT_EQ(view.contentX(), 0);
}

TEST_F(ScrollViewTest, MovesSidewaysOnlyWhenThereIsSomethingToSeeOrItIsAskedTo) {
    const ScrollView& page = addView({.scrollHeight = 1000});
    // The drag is mostly sideways, and a page with nothing to show there ignores its 100 vertical
    // units too.
    pull({300, 300}, {100, 200});
    EXPECT_EQ(QPointF(page.contentX(), page.getContentPosition()), QPointF(0, 0));

    const ScrollView& strip = addView({.verticalScrollDisabled = true, .alwaysScrollable = true});
    pull({100, 200}, {300, 200});
    // 80 is what five steps of 40 give: the first starts on the limit and counts in full, the
    // other four count a quarter each.
    EXPECT_EQ(strip.contentX(), 80);
    settle();
    EXPECT_EQ(strip.contentX(), 0);
    EXPECT_THAT(events, Contains(Type::MovingToLeftLimit));
}

TEST_F(ScrollViewTest, AFlickCoastsToItsPaddedEndAndThenAllWorkStops) {
    const ScrollView& view = addView({.scrollHeight = 1000, .bottomPadding = 20});
    drag({200, 390}, {200, 10}, 5);
    // The one fixed child is there only while the view moves; it must be gone once the view has
    // settled.
    EXPECT_EQ(view.fixed().children().size(), 1);
    settle();
    // The padding adds to the range: 400 - 1000 - 20 = -620.
    EXPECT_EQ(view.getContentPosition(), -620);
    EXPECT_THAT(events, ElementsAre(Type::Press, Type::BeganScroll, Type::Moved, Type::Release, Type::Moved,
                                    Type::MovingToBottomLimit, Type::Moved, Type::EndedScroll));
    EXPECT_TRUE(view.fixed().children().empty());
    EXPECT_FALSE(frameClock().isAnimating());
}

// Like the bottom padding, and like a table's.
TEST_F(ScrollViewTest, ARightPaddingIsRoomPastTheRightEnd) {
    const ScrollView& strip = addView({.width = 400, .scrollWidth = 1000, .rightPadding = 30});
    pull({300, 200}, {-900, 200});
    settle();
    EXPECT_EQ(strip.contentX(), -630);
}

TEST_F(ScrollViewTest, APullPastTheTopSpringsBackIn220Milliseconds) {
    const ScrollView& view = addView({.scrollHeight = 1000, .topPadding = 10});
    pull({200, 100}, {200, 300});
    EXPECT_EQ(view.getContentPosition(), 80);
    // Fourteen frames must not quite be enough and the fifteenth must land exactly on the limit,
    // which holds the length of the spring from both sides.
    ticker.advanceFrames(14);
    EXPECT_THAT(events, Contains(Type::MovingToTopLimit));
    EXPECT_GT(view.getContentPosition(), 10);
    ticker.advanceFrames(1);
    EXPECT_EQ(view.getContentPosition(), 10);
}

TEST_F(ScrollViewTest, ATouchCancelsAnAnimatedMoveUnlessThatBlocksTouches) {
    ScrollView& view = addView({.scrollHeight = 1000});
    int arrivals = 0;
    const Callback<void()> arrive{lifetime, [&] { ++arrivals; }};
    // This move blocks touches, so the tap cannot stop it and it reports its arrival.
    view.scrollToPosition(std::nullopt, -300, 200ms, arrive);
    tap({200, 200});
    settle();
    EXPECT_EQ(view.getContentPosition(), -300);

    view.scrollToBottom(200ms, arrive);
    ticker.advance(100ms);
    tap({200, 200});
    settle();
    // The tap stops the move halfway from -300 to -600; the callback stays silent for a cancelled
    // move, so the arrivals remain at one.
    EXPECT_NEAR(view.getContentPosition(), -450, 1);
    EXPECT_EQ(arrivals, 1);
}

TEST_F(ScrollViewTest, HearsOnlyTheTouchesThatNothingInsideItTakes) {
    const ScrollView& page = addView({.scrollHeight = 1000});
    int taps = 0;
    makeTappable(page.content().add<Rect>(100, 50), {.onRelease = {lifetime, [&] { ++taps; }}});
    auto& table = page.content().add<TableView>(TableViewOptions{.top = 50, .height = 100});
    table.insertRow({}, {}, {lifetime, [&](RowEvent) { ++taps; }});
    // It lies over both the tappable rectangle and the table, so the taps below also prove that it
    // lets touches through.
    page.content().add<Rect>(100, 300);  // Takes no touches itself, like a label.

    tap({50, 25});
    tap({50, 75});
    EXPECT_EQ(taps, 2);
    EXPECT_TRUE(events.empty());

    pull({50, 250}, {50, 200});
    EXPECT_EQ(page.getContentPosition(), -50);
}

TEST_F(ScrollViewTest, AListenerMayRemoveTheViewWhileItCoasts) {
    ScrollView& view = addView({.scrollHeight = 5000});
    drag({200, 390}, {200, 10}, 5);
    // The drag has ended and the view coasts, so the removal comes from inside the view's own
    // frame work, which has to survive it.
    view.onScroll(lifetime, [&](const ScrollEvent&) { view.remove(); });
    ticker.advanceFrames(1);
    // Events from the frame of the removal itself may have been recorded; only later ones would be
    // wrong.
    events.clear();
    ticker.advanceFrames(1);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(frameClock().isAnimating());
}

TEST_F(ScrollViewTest, TheWheelScrollsLikeADragThatStopsAtTheLimit) {
    const ScrollView& view = addView({.scrollHeight = 1000});
    pointer().turnWheel({.position = {200, 200}, .dy = -120});
    settle();
    EXPECT_EQ(view.getContentPosition(), -120);

    events.clear();
    // Ten notches ask for 1200 units where 480 are left. Coming three frames apart they count as
    // one gesture, with one press and one release, and the position may not overshoot even for a
    // frame.
    for (int notch = 0; notch < 10; ++notch) {
        pointer().turnWheel({.position = {200, 200}, .dy = -120});
        ticker.advanceFrames(3);
        EXPECT_GE(view.getContentPosition(), -600);
    }
    settle();
    EXPECT_THAT(events, ElementsAre(Type::Press, Type::BeganScroll, Type::Moved, Type::MovingToBottomLimit, Type::Moved,
                                    Type::Release, Type::EndedScroll));
    EXPECT_FALSE(frameClock().isAnimating());
}

TEST_F(ScrollViewTest, TheWheelMovesThePageAroundAStripAndAStripOnItsOwn) {
    const ScrollViewOptions stripOptions{.height = 100, .scrollWidth = 1000, .verticalScrollDisabled = true};
    const ScrollView& page = addView({.scrollHeight = 1000});
    // Added directly, not through the helper, the strip keeps its height of 100 and stays out of
    // the event list.
    const auto& inner = page.content().add<ScrollView>(stripOptions);
    pointer().turnWheel({.position = {200, 50}, .dx = -30});
    pointer().turnWheel({.position = {200, 50}, .dy = -40});
    settle();
    // The strip takes the sideways turn and leaves the vertical one to the page around it.
    EXPECT_EQ(QPointF(inner.contentX(), page.getContentPosition()), QPointF(-30, -40));

    const auto& alone = stage().add<ScrollView>(stripOptions);
    pointer().turnWheel({.position = {200, 50}, .dy = -40});
    settle();
    // With no scrolling parent to take it, the vertical turn moves the strip sideways instead. The
    // page below is only a neighbour on the stage.
    EXPECT_EQ(alone.contentX(), -40);
}

}  // namespace
}  // namespace tollundra
