/*
 * Registers listeners that each add a mark to one string, so a dispatch shows who was called and
 * in which order. dispatch() empties the string as it returns it, and the fixture's lifetime owns
 * the listeners. The tests go through the ways a listener ends: its handle, its owner, its first
 * event, a removal by name or a scene change.
 */
#include "core/app_events.h"

#include "support/core_fixture.h"

namespace tollundra {
namespace {

using namespace creator;

class AppEvents : public CoreTest {
protected:
    Handle listen(const QString& mark, Until until = Until::OwnerDies) {
        return addRuntimeListener(
            lifetime, ping, [this, mark] { heard_ += mark; }, until);
    }

    QString dispatch() {
        dispatchEvent(ping);
        return std::exchange(heard_, {});
    }

    const AppEvent<> ping{"ping"};

private:
    QString heard_;
};

TEST_F(AppEvents, NewestHearsFirstAndHandlesStayWithTheirListeners) {
    const Handle a = listen("a");
    const Handle b = listen("b");
    listen("c");
    listen("1", Until::FirstEvent);
    EXPECT_EQ(dispatch(), "1cba");

    a.cancel();
    b.cancel();
    a.cancel();
    EXPECT_EQ(dispatch(), "c");

    lifetime.reset();
    EXPECT_EQ(dispatch(), "");
}

TEST_F(AppEvents, ListenersMayChangeTheListWhileItIsCalled) {
    listen("a");
    listenOnce(lifetime, ping, [&] { listen("new"); });
    // A listener added during a dispatch waits for the next one, but listeners removed during it,
    // as below, are not called any more.
    EXPECT_EQ(dispatch(), "a");
    EXPECT_EQ(dispatch(), "newa");

    listenOnce(lifetime, ping, [&] { removeRuntimeListener(ping); });
    EXPECT_EQ(dispatch(), "");
}

TEST_F(AppEvents, OneFlaggedListenerMakesEverySceneChangeDropAllOfItsName) {
    int badge = 0;
    addRuntimeListener(lifetime, kUpdatePmBadgeCount, [&](int count) { badge += count; });
    listen("a");
    listen("b", Until::SceneChange);
    dropSceneListeners();
    EXPECT_EQ(dispatch(), "");

    listen("c");
    // The flag stays with the name: c was added without it, yet the next scene change drops c too.
    EXPECT_EQ(dispatch(), "c");
    dropSceneListeners();
    EXPECT_EQ(dispatch(), "");

    dispatchEvent(kUpdatePmBadgeCount, 2);
    EXPECT_EQ(badge, 2);
}

}  // namespace
}  // namespace tollundra
