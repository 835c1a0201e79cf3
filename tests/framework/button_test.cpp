/*
 * Checks when a button counts a release, how it looks meanwhile and when it gives a touch up to
 * the list around it. Touches are played step by step through a pointer, and one shared counter
 * takes the releases. The last two tests put a button and a tappable area inside a scrolling page,
 * where the distance and direction of a drag decide who keeps the touch.
 */
#include "framework/widgets/button.h"

#include "framework/list_fixture.h"
#include "framework/widgets/tappable.h"
#include "platform/display/image.h"

namespace tollundra {
namespace {

class ButtonTest : public ListTest {
protected:
    Button& addButton(Group& parent, HandOver handOver = {}) {
        // Covers x from 100 to 200 and y from 100 to 140, which the coordinates in the tests rely
        // on.
        return parent.add<Button>(
            At::topLeft(100, 100),
            ButtonOptions{.width = 100, .height = 40, .label = "Go", .handOver = handOver, .onRelease = countRelease});
    }

    ScrollView& addPage() { return stage().add<ScrollView>(ScrollViewOptions{.scrollHeight = 2000}); }

    int releases = 0;
    Callback<void()> countRelease{lifetime, [this] { ++releases; }};
};

TEST_F(ButtonTest, ReleasesOnlyForATouchThatBeginsAndEndsOnIt) {
    addButton(stage());
    const struct {
        QPointF from, to;
        int releases;
    } cases[] = {{{150, 120}, {150, 120}, 1},
                 {{150, 120}, {200, 140}, 1},
                 {{150, 120}, {201, 120}, 0},
                 {{50, 120}, {150, 120}, 0}};
    for (const auto& [from, to, expected] : cases) {
        drag(from, to);
        EXPECT_EQ(std::exchange(releases, 0), expected) << from.x() << " to " << to.x();
    }

    pointer().press({150, 120});
    pointer().cancel();
    // A touch the system cancels over the button counts as a release.
    EXPECT_EQ(releases, 1);
}

TEST_F(ButtonTest, LooksPressedWhileTheFingerIsInside) {
    const Button& button = addButton(stage());
    pointer().press({150, 120});
    EXPECT_FALSE(button.rest().isVisible());
    EXPECT_EQ(button.label().color(), kWhite);
    // Sliding off without lifting brings the resting look back, and sliding on again restores the
    // pressed one.
    slide({150, 120}, {150, 300});
    EXPECT_FALSE(button.over().isVisible());
    EXPECT_EQ(button.label().color(), kBlack);
    slide({150, 300}, {150, 120});
    EXPECT_TRUE(button.over().isVisible());
    pointer().release({150, 120});
    EXPECT_TRUE(button.rest().isVisible());
}

TEST_F(ButtonTest, ADisabledButtonLetsTouchesThroughAndEnablingTwiceCountsOnce) {
    // The page lies under the button and records the touches that get through to it.
    record(addPage());
    Button& button = addButton(stage());
    // The button is already enabled, so a second listener would count the next tap twice.
    button.enableTouch();
    tap({150, 120});
    EXPECT_THAT(events, testing::IsEmpty());

    button.disableTouch();
    tap({150, 120});
    EXPECT_THAT(events, testing::ElementsAre(Type::Press, Type::Release));

    button.enableTouch();
    tap({150, 120});
    // One release from the first tap and one from the last; the tap while disabled went to the
    // page.
    EXPECT_EQ(releases, 2);
}

TEST_F(ButtonTest, TakesItsPicturesSizeAndKeepsItsLabelCentred) {
    QImage picture(61, 30, QImage::Format_RGB32);
    picture.fill(kWhite);
    ASSERT_TRUE(File::temporary("game.png").writePng(picture));
    auto& button = stage().add<Button>(ButtonOptions{.rest = "game.png", .baseDir = Folder::Temporary, .yOffset = 2});
    EXPECT_EQ(button.over().bounds(), QRectF(0, 0, 61, 30));
    // The picture's middle is (30.5, 15) and yOffset adds 2. Across, the label is centred to
    // within half a point, depending on its width.
    EXPECT_EQ(button.label().bounds().center(), QPointF(30, 17));
    button.setLabel("Much wider than the picture");
    EXPECT_EQ(button.label().bounds().center(), QPointF(30.5, 17));
}

TEST_F(ButtonTest, HandsAScrollToItsListHoweverDeepItLies) {
    ScrollView& page = addPage();
    const Button& button = addButton(page.content().add<Group>(), kInList);
    // Two points of movement are too few for a scroll, so the button keeps the touch.
    drag({150, 130}, {150, 128});
    EXPECT_EQ(releases, 1);

    pull({150, 130}, {150, 100});
    // The page follows for 27 of the 30 points, and the button goes back to rest without a
    // release.
    EXPECT_EQ(page.getContentPosition(), -27);
    EXPECT_TRUE(button.rest().isVisible());
    EXPECT_EQ(releases, 1);
}

TEST_F(ButtonTest, ATappableAreaKeepsATouchUntilItsRuleGivesItToTheList) {
    ScrollView& page = addPage();
    auto& area = page.content().add<Rect>(100, 100, 100, 100);
    makeTappable(area, {.handOver = HandOver::vertical(), .onHighlight = dimming(area), .onRelease = countRelease});

    pointer().press({110, 150});
    // Mostly sideways, so the vertical rule leaves the touch with the area, which stays dimmed.
    slide({110, 150}, {190, 140});
    EXPECT_EQ(area.alpha(), 0.5);
    pointer().release({190, 140});
    EXPECT_EQ(releases, 1);

    // Mostly upwards, so the list takes over: the dimming ends and no release is counted.
    pull({150, 190}, {160, 90});
    EXPECT_EQ(page.getContentPosition(), -90);
    EXPECT_EQ(area.alpha(), 1);
    EXPECT_EQ(releases, 1);
}

}  // namespace
}  // namespace tollundra
