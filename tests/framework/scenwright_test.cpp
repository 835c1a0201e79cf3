#include "framework/scenwright.h"

#include <gmock/gmock.h>

#include "platform/display/shapes.h"
#include "platform/native/alert.h"
#include "platform/native/keyboard.h"
#include "support/core_fixture.h"
#include "support/recording_services.h"

namespace tollundra {
namespace {

using scenwright::changeScene;
using testing::ElementsAre;

class ScenwrightTest : public CoreTest {
protected:
    ScenwrightTest() {
        for (const QString name : {"seedlist", "seed", "profile"}) {
            // The count lives inside the factory's own closure, so a count that starts again at 1
            // shows that the scene manager went back to a fresh copy of the factory.
            scenes.registerScreen(name, [this, name, visits = 0]() mutable { return build(name, ++visits); });
        }
        creator::addRuntimeListener(lifetime, kSceneLoaded, [this] { loaded << scenwright::currentName(); });
    }

    std::unique_ptr<Group> build(const QString& name, int visits) {
        auto screen = std::make_unique<Group>();
        screen->add<Rect>(screenRect()).onTouch(*screen, [this, name](const Touch& touch) {
            if (touch.began()) touched << name;
            // Returning true takes the touch, so nothing behind the screen hears it.
            return true;
        });
        built.emplace_back(*screen);
        visitCounts.push_back(visits);
        return screen;
    }

    void open(const QString& name, Effect effect = Effect::None) {
        changeScene(name, effect);
        ticker.advance(2s);
    }

    Scenwright scenes;
    // These references turn null once their screens are destroyed, which is how the tests see that
    // an old screen is gone.
    std::vector<Ref<Group>> built;
    std::vector<int> visitCounts;
    QStringList loaded;
    QStringList touched;
};

TEST_F(ScenwrightTest, EveryEffectBlocksTouchesAndLeavesOnlyTheNewScreenInPlace) {
    open("seedlist");
    // The loop relies on the effects being numbered without gaps from 0 and on DownFlip being the
    // last; an effect added after it would go untested.
    for (int effect = 0; effect <= static_cast<int>(Effect::DownFlip); ++effect) {
        SCOPED_TRACE(effect);
        touched.clear();
        loaded.clear();
        const Ref<Group> old = built.back();

        changeScene("seed", static_cast<Effect>(effect), {.startY = 5});
        pointer().press({10, 10});
        pointer().release({10, 10});
        // Nothing has advanced yet: the old screen is still alive, the load is not announced and
        // the touch has reached neither screen.
        EXPECT_TRUE(old && loaded.isEmpty() && touched.isEmpty());

        ticker.advance(2s);
        tap({10, 10});
        EXPECT_FALSE(old);
        EXPECT_THAT(loaded, ElementsAre("seed"));
        EXPECT_THAT(touched, ElementsAre("seed"));
        EXPECT_EQ(built.back()->screenBounds(), screenRect());
        // The one leaf allowed here is the new screen's own rectangle.
        EXPECT_EQ(display().leavesAt({10, 10}).size(), 1U) << "a veil or blocker was left behind";
    }
}

TEST_F(ScenwrightTest, EffectsMoveBothScreensAlongTheirPaths) {
    // The old screen's end includes animEndX: with MoveFromRight it goes to -375 - 60 = -435, one
    // screen width further than the offset.
    const struct {
        Effect effect;
        double animEndX;
        QPointF newStart;
        QPointF oldEnd;
    } cases[] = {{Effect::OverFromRightNew, 0, {375, 0}, {-60, 0}}, {Effect::ToRightNew, 0, {-60, 0}, {375, 0}},
                 {Effect::OverFromBottom, 0, {0, 667}, {0, 0}},     {Effect::ToBottom, 0, {0, 0}, {0, 667}},
                 {Effect::MoveFromRight, -60, {375, 0}, {-435, 0}}, {Effect::MoveFromLeft, 60, {-375, 0}, {435, 0}}};
    open("seedlist");
    for (const auto& [effect, animEndX, newStart, oldEnd] : cases) {
        const Ref<Group> old = built.back();
        changeScene("seed", effect, {.animEndX = animEndX});
        EXPECT_EQ(built.back()->toScreen({}), newStart);
        // After 19 frames the old screen must stand at its end but still exist, or its position
        // could not be read; two more frames complete the change.
        ticker.advanceFrames(19);
        ASSERT_TRUE(old);
        EXPECT_EQ(old->toScreen({}).toPoint(), oldEnd.toPoint());
        ticker.advanceFrames(2);
        EXPECT_FALSE(scenwright::isBusy());
    }
}

TEST_F(ScenwrightTest, ACallDuringAChangeIsDroppedWithoutATrace) {
    const AppEvent<> fetch{"fetch"};
    changeScene("seedlist", Effect::OverFromRightNew);
    // This listener lasts until the next scene change, so it shows whether a dropped call had the
    // side effects of a real one.
    const Handle flagged = creator::addRuntimeListener(
        lifetime, fetch, [] {}, Until::SceneChange);
    // The load is announced while the change still counts as running, so the call made from here
    // is dropped as well.
    creator::listenOnce(lifetime, kSceneLoaded, [] { changeScene("profile"); });
    // A dropped call still returns true; false is what a screen that cannot be opened gives.
    EXPECT_TRUE(changeScene("seed"));
    ticker.advance(2s);
    tap({10, 10});

    EXPECT_THAT(touched, ElementsAre("seedlist"));
    EXPECT_EQ(globals().session, 1);
    EXPECT_TRUE(flagged.isActive());
    open("seed");
    EXPECT_FALSE(flagged.isActive());
}

TEST_F(ScenwrightTest, WaitingActionsTakeTurnsWithTheChangesTheyStart) {
    // Each action starts a change, so the next one has to wait until that change is over; run
    // together, the later two calls would be dropped.
    scenwright::whenIdle(lifetime, [] { changeScene("seedlist"); });
    scenwright::whenIdle(lifetime, [] { changeScene("seed"); });
    scenwright::whenIdle(lifetime, [] { changeScene("profile"); });
    ticker.advance(2s);
    EXPECT_THAT(loaded, ElementsAre("seedlist", "seed", "profile"));
}

TEST_F(ScenwrightTest, LooseObjectsGoWithTheirScreenUnlessKept) {
    const Ref<Rect> background = stage().add<Rect>(screenRect());
    const Ref<Rect> notice = stage().add<Rect>(50, 50);
    scenwright::keepAcrossScreens(*notice);
    Ref<Rect> leftByConstructor;
    scenes.registerScreen("untidy", [&] {
        // Added while the new screen is being built, this rectangle belongs to that screen: it
        // outlives the change that made it and goes with the next one.
        leftByConstructor = stage().add<Rect>(10, 10);
        return std::make_unique<Group>();
    });
    open("seedlist");
    const Ref<Rect> sheet = stage().add<Rect>(screenRect());

    open("untidy");
    EXPECT_FALSE(sheet);
    EXPECT_TRUE(leftByConstructor);
    open("seed");
    EXPECT_FALSE(leftByConstructor);
    // The leaves come front to back: the kept notice, the screen's own rectangle, then the
    // background that was there before the first screen.
    EXPECT_THAT(display().leavesAt({5, 5}), ElementsAre(notice.get(), testing::_, background.get()));
}

TEST_F(ScenwrightTest, AFactorysStateLastsOnlyThroughChangesToItself) {
    for (const QString name : {"seed", "seed", "profile", "seed"}) open(name);
    // Only the second visit in a row to seed goes on counting; going by way of profile starts it
    // again at 1.
    EXPECT_THAT(visitCounts, ElementsAre(1, 2, 1, 1));
}

TEST_F(ScenwrightTest, TheSectionsColourIsSetBeforeItsScreenIsBuilt) {
    appInfo().appSections = {{.name = "Skins", .UIDefaultColor = QColor(90, 0, 0)}};
    creator::update({.category = "Skins"});
    changeScene("seedlist");
    // The colour is read before time advances, so it must be set within the call itself.
    EXPECT_EQ(globals().UIDefaultColor, QColor(90, 0, 0));
    ticker.advance(1s);
    creator::update({.category = "News"});
    changeScene("seedlist");
    EXPECT_EQ(globals().UIDefaultColor, kDefaultUIColor);
}

TEST_F(ScenwrightTest, AScreenThatCannotBeBuiltIsReportedAndTheListOpens) {
    scenes.registerScreen("hollow", {});
    scenes.registerScreen("null", [] { return nullptr; });
    scenes.registerScreen("broken", []() -> std::unique_ptr<Group> {
        // This rectangle would swallow the later tap if it outlived the failed build, so the touch
        // that reaches seedlist proves that it was removed.
        stage().add<Rect>(screenRect()).swallowTouches();
        throw std::runtime_error("no record");
    });
    for (const QString error : {"nowhere is not a known screen.", "hollow cannot be built.",
                                "null gave no display group.", "broken failed while being built."}) {
        open("seed");
        touched.clear();
        // The first word of each message is the name of the screen to open.
        EXPECT_FALSE(changeScene(error.section(' ', 0, 0)));
        ticker.advance(1s);
        EXPECT_THAT(nativeAlerts(), ElementsAre(Alert{"Screen error", "Could not open the screen: " + error, {"OK"}}));
        pressKey(Qt::Key_Escape);
        ticker.advance(1s);
        tap({10, 100});
        EXPECT_THAT(touched, ElementsAre("seedlist"));
    }
}

TEST_F(ScenwrightTest, OnlyTheFreeEditionAdvertisesAfterAboutEveryThirdChange) {
    for (int change = 0; change < 30; ++change) open("seed");
    EXPECT_EQ(recorded().advertising.interstitials, 0);
    recorded().settings.isPaidApp = false;
    for (int change = 0; change < 300; ++change) open("seed");
    // The wide margin accepts 75 to 125 advertisements in 300 changes, as the rate is only about
    // one in three.
    EXPECT_NEAR(recorded().advertising.interstitials, 100, 25);
}

}  // namespace
}  // namespace tollundra
