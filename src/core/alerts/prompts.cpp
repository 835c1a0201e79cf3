/*
 * Answers whether a feature's requirement is met and, if not, shows an alert that offers to meet
 * it. The guards read globals() and return without waiting for the user; a missing requirement
 * goes to offer(), whose second button starts the log-in or push registration. The caller's
 * callback runs once the alert is answered.
 */
#include "core/alerts/prompts.h"

#include "core/core.h"
#include "platform/device/device_facts.h"
#include "platform/device/game_network.h"
#include "platform/device/push.h"

namespace tollundra {
namespace {

// The second button accepts.
void offer(const Alert& alert, std::function<void()> accept, Callback<void()> onAnswered) {
    // `accept` runs before `onAnswered`, which is called for a cancelled alert as well. Neither
    // call means that the log-in or registration has finished.
    const auto listener = [accept = std::move(accept), onAnswered = std::move(onAnswered)](AlertEvent event) {
        if (event.clicked(2)) accept();
        onAnswered();
    };
    creator::showAlert(alert.title, alert.message, alert.buttons, {Core::current().lifetime, listener});
}

// True means a token is present and nothing is shown, so `onAnswered` is not called then.
bool hasPushTokenOrOffers(const QString& reason, Callback<void()> onAnswered) {
    if (!globals().pushtoken.isEmpty()) return true;
    const auto turnOn = [] { push().registerDevice(); };
    offer({"Push notifications", reason, {"Later", "Turn it on"}}, turnOn, std::move(onAnswered));
    return false;
}

}  // namespace

QString gameNetworkName() { return deviceFacts().isAndroid() ? "Game Services" : "Game Center"; }

bool creator::isGameCenter(Callback<void()> onAnswered) {
    if (globals().gamecenter) return true;
    const Alert alert{gameNetworkName(),
                      "You need to log in to " + gameNetworkName().toLower() + " to use this feature.",
                      {"Nevermind", "Log in"}};
    // Only opens the sign-in; the false returned below stands even if the user then logs in, so
    // the caller has to ask again.
    const auto logIn = [] { gameNetwork().showSignIn(); };
    offer(alert, logIn, std::move(onAnswered));
    return false;
}

bool creator::isPushToken(Callback<void()> onAnswered) {
    return hasPushTokenOrOffers(
        "In order to subscribe to this feature, please activate push notifications for the app.",
        std::move(onAnswered));
}

bool creator::mayModifyNotifications() {
    return hasPushTokenOrOffers("In order to modify your notifications you must have push notifications turned on.",
                                {});
}

}  // namespace tollundra
