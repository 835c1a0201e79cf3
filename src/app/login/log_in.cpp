/*
 * Follows the game network's player through the log-in: the server is asked whether they are
 * registered, a window asks for missing names, and the account is then sent to the server, whose
 * answer becomes the current user in `globals()`. The steps belong to `road_`, which is reset when
 * the player changes, so a late answer cannot log in somebody who has left. In test mode a fixed
 * player id replaces the network's.
 */
#include "app/login/log_in.h"

#include "app/start/site_pictures.h"
#include "core/alerts/alerts.h"
#include "core/alerts/prompts.h"
#include "core/app_data.h"
#include "core/app_events.h"
#include "core/uploads_amount.h"
#include "framework/scenwright.h"
#include "framework/screen/errand.h"
#include "platform/device/game_network.h"
#include "platform/native/keyboard.h"
#include "protocol/constants.h"
#include "users/names/choose_username.h"

namespace tollundra {
namespace {

bool isTestMode() { return !appInfo().set_gamecenter; }

OwnUser testUser() { return {.gamecenter = true, .udid = kTestPlayerId, .nickname = appdata().f_userinfo.nickname}; }

// The push token is the device's, whoever uses it. The uploads count is set last, so that those who hear of its change
// find the rest of the user in place.
void setOwnUser(OwnUser user) {
    user.pushtoken = globals().pushtoken;
    const std::optional<int> uploadsAmount = user.uploadsAmount;
    // The old count is kept through the assignment so that `setUploadsAmount` sees a real change:
    // going from 3 to 5, the globals hold 3 until that call.
    user.uploadsAmount = globals().uploadsAmount;
    // Assigns only the `OwnUser` part of the globals and leaves the rest as it was.
    static_cast<OwnUser&>(globals()) = std::move(user);
    creator::setUploadsAmount(uploadsAmount);
}

void remindToLogIn() {
    const QString network = gameNetworkName();
    creator::showAlert(network,
                       "In order to use some of the features of the app, please log in to " + network.toLower() + ".",
                       {"OK"});
}

}  // namespace

void LogIn::connect(Occasion occasion) {
    // Cleared before the request, because `logOut` reads it when the answer comes. The reminder to
    // log in is thus not shown from the first resume on.
    if (occasion == Occasion::Resume) beforeFirstResume_ = false;
    gameNetwork().requestPlayer(*this, [this](const auto& player) {
        // Until the test user has a name, the screen that asks for it is the only way in.
        if (player && (!isTestMode() || appdata().f_userinfo.active)) {
            checkRegistration({.udid = isTestMode() ? kTestPlayerId : player->id, .gcNickname = player->alias});
        } else {
            logOut();
        }
    });
}

void LogIn::settingsArrived() {
    // Otherwise the game network's player would be asked to register as well as the test user.
    if (isTestMode() && !globals().gamecenter) follow({});
    addModeratorsSection();
    // Before the first registration there is no ping, and one made later reads the period itself.
    if (ping_) ping_->restartTimer();
}

void LogIn::follow(const QString& udid) {
    // The same player again, as at a resume, keeps the running steps and an open name window.
    // Another player, or an empty id for nobody, ends both.
    if (std::exchange(player_, udid) == udid) return;
    road_.reset();
    window_.reset();
}

void LogIn::checkRegistration(const api::Account& account) {
    follow(account.udid);
    creator::dispatchEvent(kGotGCInitResponse);
    // Only an account with a usertag goes straight on. Otherwise the names are asked for, unless a
    // window from an earlier check is still open, which is left as it is.
    api::checkIfRegistered(road_, account.udid, [this, account](const api::Registration& registration) {
        if (!registration.usertag.isEmpty()) {
            registerUser({account.udid, account.gcNickname, registration.nickname, registration.usertag});
        } else if (!window_) {
            askForNames(account, registration);
        }
    });
}

void LogIn::askForNames(const api::Account& account, const api::Registration& registration) {
    users::NameWindowOptions options;
    options.callback = {road_, [this, account](const QString& nickname, const QString& usertag) {
                            registerUser({account.udid, account.gcNickname, nickname, usertag});
                        }};
    // A registered account gets here only for lack of a usertag, so it keeps its nickname and
    // chooses just the tag. A newcomer chooses both, starting from the network's name.
    if (registration.isRegistered) {
        options.header = "Usertags";
        options.subtext =
            "Please choose your usertag. Your user tag will allow you to link to your profile from anywhere both "
            "inside and outside of the app by using the direct links tollundra://u/<usertag>.\n\n"
            "You can always change it at a later date from the profile settings.";
        window_ = users::makeUsertagWindow(registration.nickname, std::move(options));
    } else {
        options.header = "Choose username";
        options.subtext =
            "You can always change your username and usertag at a later date from the profile settings. "
            "The pre-filled username is your " +
            gameNetworkName() + " username.";
        window_ = users::makeRegisterWindow(account.gcNickname, std::move(options));
    }
}

void LogIn::registerUser(api::Account account) {
    // For the test player the nickname passed in is replaced: by the current one if the test
    // player is already logged in, else by the one in the app's stored data.
    if (account.udid == kTestPlayerId)
        account.nickname = globals().udid == kTestPlayerId ? globals().nickname : testUser().nickname;
    api::addUser(road_, account, [this](OwnUser user) {
        become(std::move(user));
        creator::dispatchEvent(kGotGamecenterInfo);
        // A refresh of a logged-in user keeps the ping that is running.
        if (!ping_) ping_.emplace();
    });
}

void LogIn::logOut() {
    // Comes first, so that an answer still under way cannot log the player in again.
    follow({});
    ping_.reset();
    become(isTestMode() ? testUser() : OwnUser());
    if (beforeFirstResume_ && !isTestMode()) remindToLogIn();
}

// No screen that was built for one user stays open for another.
void LogIn::become(OwnUser user) {
    // Worked out before `setOwnUser` overwrites the old id. From nobody to A, or from A to A,
    // replaces no one; from A to B, or from A to nobody, does.
    const bool replacesSomebody = !globals().udid.isEmpty() && globals().udid != user.udid;
    setOwnUser(std::move(user));
    addModeratorsSection();
    if (!replacesSomebody || globals().firstLaunch) return;
    // Leaving the screen waits until no scene change is in progress, and is dropped if this object
    // ends first.
    scenwright::whenIdle(*this, [] {
        clearKeyboardFocus();
        returnToUploadList();
    });
}

// Puts the test user in place without asking the server, and dispatches the same event as a
// completed registration, so listeners need not tell the two apart.
void logInTestUser() {
    setOwnUser(testUser());
    creator::dispatchEvent(kGotGamecenterInfo);
}

}  // namespace tollundra
