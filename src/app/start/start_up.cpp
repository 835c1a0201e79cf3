/*
 * Takes the app from launch to its first screen. The constructor loads the stored settings, puts
 * up the splash and asks the server for its settings; the reply enters applyAppInfo(), which has
 * the masks made, and their completion calls finishStartUp(). There a notification or a link picks
 * the first screen, the splash goes, and the update offer and announcement check follow. Later
 * stages read appdata() and appInfo(), so those are filled first.
 */
#include "app/start/start_up.h"

#include "app/announcement/announcer.h"
#include "app/api.h"
#include "app/links.h"
#include "app/login/log_in.h"
#include "app/login/test_user_screen.h"
#include "app/push/push_receiver.h"
#include "app/start/background.h"
#include "app/start/housekeeping.h"
#include "app/start/simulator.h"
#include "app/start/site_pictures.h"
#include "core/alerts/alerts.h"
#include "core/app_data.h"
#include "core/app_events.h"
#include "core/edition.h"
#include "core/masks/masks.h"
#include "core/navigation.h"
#include "framework/scenwright.h"
#include "framework/screen/errand.h"
#include "messages/go_to_notification.h"
#include "platform/device/build_settings.h"
#include "platform/device/opener.h"
#include "platform/display/display.h"
#include "platform/time/timers.h"
#include "protocol/avatar_codes.h"

namespace tollundra {
namespace {

// Decoded while the server is being asked, so that the first list of users does not wait for them.
void preloadAvatars() {
    PictureCache& pictures = display().pictures();
    for (const BuiltInAvatar& avatar : builtInAvatars()) {
        pictures.whole(
            pictures.variantFor(File::asset("avatars/" + avatar.name.toString() + ".png"), display().pixelRatio()));
    }
}

// An installed version equal to or above the live one gets no offer: with both at 12 this returns
// at once. Buttons count from 1, so only "Update" opens the store page.
void offerUpdate() {
    const AppInfo& info = appInfo();
    if (info.liveAppVersion <= creator::getLatestAppVersion()) return;
    creator::showAlert(editionName() + ' ' + info.liveAppVersionDots + " available!", info.liveAppVersionMsg,
                       {"Later", "Update"}, {stage(), [](AlertEvent event) {
                                                 if (event.clicked(2)) openAddress(buildSettings().storePage);
                                             }});
}

}  // namespace

StartUp::StartUp(LaunchOptions launch, LogIn& logIn, PushReceiver& pushReceiver)
    : launch_(std::move(launch)), logIn_(logIn), pushReceiver_(pushReceiver) {
    // Must precede the next line, which lets a stored choice of platform replace the global
    // default; without one the default stands.
    creator::makeAppData();
    globals().defaultPlatform = appdata().defaultPlatform.value_or(globals().defaultPlatform);
    showBackground();
    splash_ = stage().add<Splash>();
    applySimulatorGlobals();
    api::getAppInfo(*this, [this](AppInfo info) { applyAppInfo(std::move(info)); });
    preloadAvatars();
}

void StartUp::applyAppInfo(AppInfo info) {
    // Stored before the masks are made, because finishStartUp() reads it to choose between the
    // announcement check and admitTestUser().
    appInfo() = std::move(info);
    logIn_.settingsArrived();
    fetchCompanionIcons();
    fetchSectionBackgrounds();
    masks::checkStartUpMasks();
    masks::makeMasks({*this, [this] { finishStartUp(); }});
}

void StartUp::finishStartUp() {
    clearOldFiles();
    const std::vector<File> oldSettings = adoptOldSettings();
    prepareSections();
    createMissingDocuments();
    saveAdoptedSettings(oldSettings);

    creator::restore(screens::kSeedList);
    openFirstScreen();
    // Released only after openFirstScreen(), so the splash covers the preparation above.
    splash_.reset();

    offerUpdate();
    if (appInfo().set_gamecenter) {
        checkAnnouncement();
    } else {
        admitTestUser();
    }
    // Cleared last, so that the steps above still find the flag as the launch set it.
    globals().firstLaunch = false;
}

void StartUp::openFirstScreen() {
    // A notification wins over a link, which is then not looked at. A link that cannot be handled
    // falls back to ensureFirstScreen().
    if (launch_.notification) {
        followNotification(*launch_.notification);
    } else if (!handleAppLink(launch_.link, {.resetAppOnFailure = true})) {
        ensureFirstScreen();
    }
}

void StartUp::followNotification(const PushNotification& notification) {
    const NotificationCustom custom = parseNotificationCustom(notification.custom.value_or(QJsonObject()));
    // A kind other than Ad chooses its own screen. An ad, or a notification without a kind, needs
    // a first screen beneath it before the web page or popup opens.
    if (custom.t && custom.t != NotificationKind::Ad) {
        messages::goTo(*custom.t, custom);
        return;
    }
    ensureFirstScreen();
    if (custom.t) {
        // The address is copied into the callback because `custom` is gone by the time the timer
        // fires.
        after(*this, 50ms, [url = custom.url] { openWebAddress(url); });
    } else {
        pushReceiver_.showNotificationPopup(notification);
    }
}

void StartUp::admitTestUser() {
    if (appdata().f_userinfo.active) {
        if (!globals().gamecenter) logInTestUser();
        checkAnnouncement();
        return;
    }
    // Without an active test user the log-in and the announcement check wait for the choice.
    const Callback<void()> onChosen(*this, [this] {
        logInTestUser();
        checkAnnouncement();
    });
    scenwright::keepAcrossScreens(stage().add<TestUserScreen>(onChosen));
}

// A launching link or notification may still be finding its screen, whose coming would drop the reply.
void StartUp::checkAnnouncement() {
    if (hasFirstScreen()) {
        checkAlert(appdata().lastAnnouncementHandled());
    } else {
        // The handled id is read when the event fires, not when the listener is added.
        creator::listenOnce(*this, kSceneLoaded, [] { checkAlert(appdata().lastAnnouncementHandled()); });
    }
}

}  // namespace tollundra
