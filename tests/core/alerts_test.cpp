/*
 * Drives the alert layer against recorded native alerts and a ticker that the tests move by hand,
 * so waiting takes no real time. showAlert returns an id whose key comes from the title; the tests
 * cancel by that id or click the front native alert, and noting() collects the answers. The
 * prompts for game services and push are tested on top of the same alerts.
 */
#include "core/alerts/alerts.h"

#include "core/alerts/prompts.h"
#include "platform/native/activity_indicator.h"
#include "platform/native/alert_view.h"
#include "platform/native/native_controls.h"
#include "support/core_fixture.h"
#include "support/recording_services.h"

namespace tollundra {
namespace {

using namespace creator;

class Alerts : public CoreTest {
protected:
    // Notes the button that was clicked; 0 stands for a cancel.
    Callback<void(AlertEvent)> noting() {
        return {lifetime, [this](AlertEvent event) { answers.push_back(event.index); }};
    }

    static void click(int button) { nativeControls().alerts().front()->close({AlertEvent::Action::Clicked, button}); }

    std::vector<int> answers;
};

TEST_F(Alerts, OnlyTheAlertUnderTheBaseKeyStopsItsTwin) {
    EXPECT_EQ(showAlert("Log in", "a", {"Ok"}, noting()).key, "login");
    EXPECT_EQ(showAlert("login", "a", {"Ok"}, noting()).key, "login");
    EXPECT_EQ(showAlert("login", "b").key, "1login");
    EXPECT_EQ(showAlert("login", "b").key, "11login");
    // Four calls leave three alerts, as the second equals the one under login and is stopped. The
    // last two are twins as well, but they stand under 1login and 11login, so both open.
    ASSERT_EQ(nativeAlerts().size(), 3U);

    while (!nativeAlerts().empty()) click(1);
    EXPECT_EQ(answers, std::vector{1});
    EXPECT_EQ(showAlert("login", "b").key, "login");
}

TEST_F(Alerts, OneThatFollowsACancelWaitsBehindABlocker) {
    cancelAlert(showAlert("Working", " ", {}, noting()));
    EXPECT_EQ(answers, std::vector{0});
    ticker.advance(300ms);
    showAlert("Done", "");

    // This is 650 ms after the cancel and 350 ms after the request. The alert must open within the
    // next 100 ms, and the blocker must leave the stage with it.
    ticker.advance(350ms);
    EXPECT_TRUE(nativeAlerts().empty());
    EXPECT_EQ(stage().children().size(), 1U);
    ticker.advance(100ms);
    EXPECT_EQ(nativeAlerts(), (std::vector<Alert>{{"Done", "", {"Ok"}}}));
    EXPECT_TRUE(stage().children().empty());
}

TEST_F(Alerts, OneThatIsCancelledWhileItWaitsNeverOpens) {
    cancelAlert(showAlert("First", " ", {}));
    cancelAlert(showAlert("Second", " ", {}, noting()));
    EXPECT_EQ(answers, std::vector{0});
    EXPECT_TRUE(stage().children().empty());
    ticker.advance(1s);
    EXPECT_TRUE(nativeAlerts().empty());
}

TEST_F(Alerts, AnOldIdNeitherClosesTheNextAlertOfItsKeyNorHoldsOthersBack) {
    const AlertId old = showAlert("", "first");
    click(1);
    showAlert("", "second");
    cancelAlert(old);
    // Had the stale cancel counted, this alert would have to wait and only one would be open.
    showAlert("Third", "");
    EXPECT_EQ(nativeAlerts().size(), 2U);
}

TEST_F(Alerts, AProgressNoticeEndsWithItsValue) {
    ProgressAlert progress = showProgress("Updating username");
    EXPECT_EQ(nativeAlerts(), (std::vector<Alert>{{"Updating username", " ", {}}}));
    EXPECT_TRUE(isActivityIndicatorShown());
    progress.reset();
    EXPECT_TRUE(nativeAlerts().empty());
    EXPECT_FALSE(isActivityIndicatorShown());
}

TEST_F(Alerts, ThePromptsAnswerAtOnceAndActOnTheSecondButton) {
    int answered = 0;
    recorded().facts.os = "Android";
    for (const int button : {1, 2}) {
        EXPECT_FALSE(isGameCenter({lifetime, [&] { ++answered; }}));
        EXPECT_EQ(nativeAlerts().at(0).message, "You need to log in to game services to use this feature.");
        click(button);
        EXPECT_FALSE(isPushToken());
        click(button);
        // The button number doubles as the count of rounds. The callback runs for either button,
        // but sign-ins and registrations only follow the second, so they stay at 0 and then reach
        // 1.
        EXPECT_EQ(answered, button);
        EXPECT_EQ(recorded().gameNetwork.signInsShown, button - 1);
        EXPECT_EQ(recorded().push.registrations, button - 1);
    }

    globals().gamecenter = true;
    globals().pushtoken = "token";
    EXPECT_TRUE(isGameCenter() && isPushToken());
    EXPECT_TRUE(nativeAlerts().empty());
}

}  // namespace
}  // namespace tollundra
