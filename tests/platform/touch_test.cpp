/*
 * Presses, drags and turns a simulated pointer over stacked shapes and checks who hears what.
 * Handlers append to a shared log, so one comparison covers both who was reached and in which
 * order. Later siblings lie in front, and a handler that returns true keeps the touch from going
 * further back. Moves wait for a frame, so tests either advance the ticker or rely on the release
 * to deliver them.
 */
#include <gmock/gmock.h>

#include <QPainter>

#include "platform/display/shapes.h"
#include "support/platform_fixture.h"

namespace tollundra {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Touches : public PlatformTest {
protected:
    // Logs "<name> <phase>" for every touch the object hears.
    template <class T>
    T& logged(T& object, const QString& name, bool consumes = false) {
        object.onTouch(lifetime, [this, name, consumes](const Touch& touch) {
            log << name + (touch.began() ? " began" : touch.moved() ? " moved" : " ended");
            return consumes;
        });
        return object;
    }

    QStringList log;
};

TEST_F(Touches, GoFrontToBackThroughAncestorsUntilConsumed) {
    logged(stage().add<Rect>(screenRect()), "unreached");
    logged(stage().add<Rect>(screenRect()), "ground", true);
    auto& group = logged(stage().add<Group>(), "group");
    logged(group.add<Rect>(50, 50), "back");
    logged(group.add<Rect>(50, 50, kTransparent), "front");
    // In front of the rest but without a handler, so the touch passes through it.
    stage().add<Rect>(screenRect());

    pointer().press({10, 10});
    EXPECT_THAT(log, ElementsAre("front began", "back began", "group began", "ground began"));
}

TEST_F(Touches, SkipWhatIsHiddenMaskedOrFlat) {
    logged(stage().add<Rect>(50, 50), "hidden").setVisible(false);
    logged(stage().add<Rect>(50, 50), "flat").setScale(0);
    // A rect measures its clip from its centre: this one keeps x and y 25 to 50 of the screen, so
    // (10, 10) falls outside.
    logged(stage().add<Rect>(50, 50), "masked").clipTo({0, 0, 25, 25});
    auto& faded = stage().add<Group>();
    faded.setAlpha(0);
    // The mark does not help against the alpha of an ancestor, while it does against the object's
    // own setVisible(false) below.
    logged(faded.add<Rect>(50, 50), "in a faded group").setHitTestable(true);
    auto& marked = logged(stage().add<Rect>(50, 50), "marked");
    marked.setVisible(false);
    marked.setHitTestable(true);

    pointer().press({10, 10});
    EXPECT_THAT(log, ElementsAre("marked began"));
}

// A 20 x 20 bitmap at two units a pixel, centred on (100, 100): lit from x 5 to 14 and from y 0 to 14, so its top is
// open, and grey on its left half.
TEST_F(Touches, FollowTheMaskBitmapAndItsOpenEdge) {
    QImage picture(20, 20, QImage::Format_RGB32);
    picture.fill(kBlack);
    QPainter(&picture).fillRect(5, 0, 10, 15, kWhite);
    QPainter(&picture).fillRect(5, 0, 5, 15, gray(60));
    auto& masked = logged(stage().add<Rect>(screenRect()), "masked");
    // The position counts from the rect's centre, hence the subtraction.
    masked.setMask(Mask::fromPicture(picture, 2), {100 - screenWidth() / 2, 100 - screenHeight() / 2});

    // x 91 is pixel (91 - 80) / 2 = 5, the first lit one, and its grey is enough for a hit; 89 is
    // pixel 4. (100, 5) is above the bitmap over a lit column, (80, 5) over a dark one.
    const std::pair<QPointF, bool> cases[] = {
        {{100.5, 100.5}, true}, {{91, 100}, true},   {{89, 100}, false}, {{109, 100}, true}, {{111, 100}, false},
        {{100, 109}, true},     {{100, 111}, false}, {{100, 5}, true},   {{80, 5}, false},
    };
    for (const auto& [point, hit] : cases) {
        log.clear();
        pointer().press(point);
        pointer().release(point);
        EXPECT_EQ(log.size(), hit ? 2 : 0) << point.x() << ", " << point.y();
    }
}

TEST_F(Touches, AreNotGrabbedAndTheOldFocusHolderHearsNothing) {
    auto& left = logged(stage().add<Rect>(0, 0, 50, 50), "left");
    auto& right = logged(stage().add<Rect>(50, 0, 50, 50), "right");

    drag({10, 10}, {60, 10}, 1);
    EXPECT_THAT(log, ElementsAre("left began", "right moved", "right ended"));

    log.clear();
    pointer().press({10, 10});
    left.takeTouchFocus();
    // Takes the focus over from left, which is not told. Both moves then go to right, though they
    // lie outside it, and arrive as one since no frame passes between them.
    right.takeTouchFocus();
    pointer().move({200, 200});
    pointer().move({300, 300});
    pointer().release({300, 300});
    EXPECT_THAT(log, ElementsAre("left began", "right moved", "right ended"));
    EXPECT_EQ(pointer().focus(), nullptr);
}

TEST_F(Touches, MovesAreMergedPerFrameAndTheLastIsFlushedBeforeTheEnd) {
    stage().add<Rect>(screenRect()).onTouch(lifetime, [this](const Touch& touch) {
        log << QString("%1 %2").arg(touch.began() ? "began" : touch.moved() ? "moved" : "ended").arg(touch.x);
        return true;
    });

    pointer().press({10, 10});
    pointer().move({20, 10});
    pointer().move({30, 10});
    ticker.advanceFrames(1);
    // The same place again, so the next frame delivers nothing.
    pointer().move({30, 10});
    ticker.advanceFrames(1);
    pointer().move({40, 10});
    pointer().release({40, 10});
    EXPECT_THAT(log, ElementsAre("began 10", "moved 30", "moved 40", "ended 40"));
}

TEST_F(Touches, AHandlerMayRemoveItsOwnScreen) {
    auto& screen = logged(stage().add<Group>(), "screen");
    logged(screen.add<Rect>(50, 50), "behind");
    auto& button = screen.add<Rect>(50, 50);
    button.onTouch(button, [&](const Touch&) {
        // The handler reads its button after removing the screen, so the button must outlive the
        // call. Neither the removed objects nor the one added meanwhile may hear this touch.
        screen.remove();
        logged(stage().add<Rect>(50, 50), "new");
        return button.width() == 0;
    });

    pointer().press({10, 10});
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(Touches, ATapIsATouchThatStayedPut) {
    int taps = 0;
    stage().add<Rect>(screenRect()).onTap(lifetime, [&](const Touch&) { return ++taps > 0; });

    drag({10, 10}, {14, 10});
    pointer().press({10, 10});
    // The release is back at the start, but the way there led 20 units off, so this is no tap; the
    // drag of 4 is one.
    slide({10, 10}, {30, 10});
    pointer().release({10, 10});
    EXPECT_EQ(taps, 1);
}

TEST_F(Touches, TheWheelReachesAListUnderItsButtonButNotUnderASheet) {
    double scrolled = 0;
    auto& list = stage().add<Group>();
    list.onWheel(lifetime, [&](const Wheel& wheel) { return (scrolled += wheel.dy) > 0; });
    list.add<Rect>(screenRect()).swallowTouches();

    // The rect swallows touches, yet the wheel goes on to the list that holds it. The sheet added
    // next is no child of the list and stops the wheel, so the sum stays 5.
    pointer().turnWheel({.position = {10, 10}, .dy = 5});
    stage().add<Rect>(screenRect()).swallowTouches();
    pointer().turnWheel({.position = {10, 10}, .dy = 5});
    EXPECT_EQ(scrolled, 5);
}

}  // namespace
}  // namespace tollundra
