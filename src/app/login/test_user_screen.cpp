/*
 * Covers the screen in black and asks for a username, which has to reach the server before the app
 * goes on. The button runs submit(), which checks the length and sends the name. On success
 * accept() stores it and closes the screen; on failure only the indicator goes, so the user can
 * try again.
 */
#include "app/login/test_user_screen.h"

#include "app/api.h"
#include "core/alerts/alerts.h"
#include "core/app_data.h"
#include "core/text/cuts.h"
#include "framework/widgets/button.h"
#include "platform/display/shapes.h"
#include "platform/native/activity_indicator.h"

namespace tollundra {

TestUserScreen::TestUserScreen(Callback<void()> onChosen) : onChosen_(std::move(onChosen)) {
    const double middle = screenWidth() / 2;
    add<Rect>(screenRect(), kBlack).swallowTouches();
    const auto& title = add<Text>(At::topCenter(middle, 160), "Choose username", Font::light(16));
    field_ =
        add<TextInput>(QRectF(middle - 130, title.bottom() + 5, 260, 40), TextInputOptions{.font = Font::light(16)});
    add<Button>(At::topCenter(middle, 240), "f_choose", 219, 40, *this, [this] { submit(); });
}

void TestUserScreen::submit() {
    const QString name = field_->text();
    // Both limits are inclusive: 5 and 25 pass, while 4 and 26 raise an alert and send nothing.
    if (byteCount(name) < 5) {
        creator::showAlert("Username too short", "The username is too short. Minimum length is 5 characters.");
    } else if (byteCount(name) > 25) {
        creator::showAlert("Username too long", "The username is too long. Maximum length is 25 characters.");
    } else {
        indicator_ = showActivityIndicator();
        // The name is captured by value, so accept() stores what was sent even if the field has
        // been edited since.
        api::addFUser(
            *this, name, [this, name] { accept(name); }, [this] { indicator_.reset(); });
    }
}

void TestUserScreen::accept(const QString& name) {
    indicator_.reset();
    appdata().f_userinfo = {.active = true, .nickname = name};
    creator::updateAppData();
    remove();
    onChosen_();
}

}  // namespace tollundra
