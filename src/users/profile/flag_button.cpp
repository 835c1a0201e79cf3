/*
 * Shows either a spinner or a button for the last known state, each replacing the other. The first
 * reply and every later one go through show(), so the next tap acts on what the server last said.
 */
#include "users/profile/flag_button.h"

#include "core/alerts/alerts.h"
#include "core/display/spinner.h"
#include "framework/panels/notice_panel.h"
#include "framework/people/social_api.h"
#include "framework/widgets/button.h"
#include "users/profile/api.h"
#include "users/profile/shown_user.h"

namespace tollundra::users {

FlagButton::FlagButton(UserSummary user, Group& overlays) : user_(std::move(user)), overlays_(overlays) {
    showSpinner();
    api::check_if_user_flagged(*this, user_.udid, [this](bool isFlagged) { show(isFlagged); });
}

void FlagButton::showSpinner() {
    removeChildren();
    creator::makeSprite(*this, 0, 0, {.scale = 0.9});
}

void FlagButton::show(bool isFlagged) {
    removeChildren();
    // Unflagging goes out at once, while flagging first asks for a notice, which the panel hands
    // to send().
    const auto toggle = [this, isFlagged] {
        if (isFlagged) {
            send("");
        } else {
            overlays_.add<NoticePanel>(
                Callback<void(const QString&)>(*this, [this](const QString& notice) { send(notice); }));
        }
    };
    add<Button>(At::center(0, 0), isFlagged ? "flagged-big" : "flagged-white-big", 50, 50, *this, toggle, kInProfile);
}

void FlagButton::send(const QString& notice) {
    // Takes the button away, so it cannot be pressed again before the reply.
    showSpinner();
    const auto toggled = [this](bool isFlagged) {
        show(isFlagged);
        if (isFlagged) {
            creator::showAlert("Flagged!", "User has successfully been flagged.");
        } else {
            creator::showAlert("Unflagged!", "User has successfully been unflagged.");
        }
    };
    // After a failure no button is left. The full qualification is needed because plain api would
    // find users::api.
    tollundra::api::flagUser(*this, user_, notice, toggled, {}, [this] { removeChildren(); });
}

}  // namespace tollundra::users
