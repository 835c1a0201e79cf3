/*
 * Builds the list of account settings from top to bottom: names and avatar, links to further
 * screens, the status switch and the bios. The links and the avatar go through open(), which may
 * refuse to leave the screen. The switch reports to setStatusBadge(), while the identity and bios
 * rows do their own saving.
 */
#include "users/settings/account_settings_screen.h"

#include "core/alerts/prompts.h"
#include "core/globals.h"
#include "users/settings/api.h"
#include "users/settings/bios_row.h"
#include "users/settings/identity_row.h"

namespace tollundra::users {
namespace {

void setStatusBadge(bool shown) {
    if (shown) {
        creator::showAlert("Activated", "Your Online/Offline status is now visible in your profile.");
    } else {
        creator::showAlert("Deactivated", "Your status has been set to Offline.");
    }
    // The local setting changes at once. The server is told afterwards, and nothing here waits for
    // its answer.
    globals().accountSettings.statusBadge = shown;
    api::updateStatusBadge(shown);
}

}  // namespace

// The rows keep their views however far the list is pulled, so that no typed text is lost.
AccountSettingsScreen::AccountSettingsScreen()
    : FramedScreen(screens::kAccountSettings, {.title = "Account settings"}),
      list_(addTable({.bottomPadding = 10, .renderThresh = screenHeight()})) {
    const auto editAvatar = [this] {
        if (creator::isGameCenter()) open(screens::kChangeAvatar);
    };
    list_.insertRow<IdentityRow>(Callback<void()>{*this, editAvatar});
    addLink("Notifications settings", screens::kNotificationSettings);
    addLink("Upload settings", screens::kUploadSettings);
    addLink("Link accounts", screens::kLinkAccounts);
    addLink("Choose background", screens::kChooseBackground);
    addLink("Change default section", screens::kChangeDefaultSeedSection);
    addStatusSwitch();
    list_.insertRow<BiosRow>(contentLayer());
}

void AccountSettingsScreen::addLink(const QString& label, const QString& screenName) {
    // isAvailable is a function, so the login is looked up whenever the row asks and is not fixed
    // when the list is built. screenName is captured by value because the callback outlives this
    // call.
    list_.insertRow<MenuRow>(MenuItem{.label = label,
                                      .accessory = kGrayArrow,
                                      .isAvailable = {*this, [] { return creator::isGameCenter(); }},
                                      .onChosen = {*this, [this, screenName] { open(screenName); }}},
                             kLightRowLook);
}

void AccountSettingsScreen::open(const QString& screenName) {
    // Only the notifications link has a second condition. For other names the || stops at its left
    // side, and mayModifyNotifications() is not called.
    if (screenName != screens::kNotificationSettings || creator::mayModifyNotifications()) goDeeper(screenName);
}

void AccountSettingsScreen::addStatusSwitch() {
    const std::optional<bool> badge = globals().accountSettings.statusBadge;
    RowLook look = kLightRowLook;
    look.separator = kTransparent;
    auto& row = list_.insertRow<SwitchRow>("Show my Online/Offline status", look, badge.value_or(false),
                                           Callback<void(bool)>{*this, setStatusBadge});
    // No value is a third state besides on and off. The switch has then been drawn as off, and it
    // is disabled with an alert that names the missing Game Center login as the reason.
    if (badge) return;
    row.disable({*this, [] {
                     creator::showAlert("Not active",
                                        "These settings are only active if you are logged in to Game Center");
                 }});
}

}  // namespace tollundra::users
