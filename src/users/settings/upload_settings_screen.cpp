/*
 * Offers two entries, one for blocked and one for ignored users, each of which opens its own list
 * over this screen.
 */
#include "users/settings/upload_settings_screen.h"

#include "framework/lists/settings_rows.h"
#include "users/blocking/restriction_popup.h"

namespace tollundra::users {

UploadSettingsScreen::UploadSettingsScreen() : FramedScreen(screens::kUploadSettings, {.title = "Upload settings"}) {
    // A copy, so the darker text stays with these two rows and the shared look is left as it is.
    RowLook look = kLightRowLook;
    look.textColor = black(240);
    TableView& list = addTable({.bottomPadding = 10});
    list.insertRow<MenuRow>(
        MenuItem{.label = "Block users", .onChosen = {*this, [this] { blockedusers::make(*this); }}}, look);
    list.insertRow<MenuRow>(
        MenuItem{.label = "Ignore users", .onChosen = {*this, [this] { ignoredusers::make(*this); }}}, look);
}

}  // namespace tollundra::users
