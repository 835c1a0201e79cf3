/*
 * Shows a followed user with a switch that asks the server to start or stop the notices about new
 * uploads. A flip sends the request and puts a spinner in the switch's place; the reply is stored
 * in the shared record, and the row is redrawn from that. The record, not the switch, therefore
 * holds the state that counts.
 */
#include "messages/notifications/followed_user_row.h"

#include "core/alerts/alerts.h"
#include "core/display/spinner.h"
#include "framework/controls/switch.h"

namespace tollundra::messages {
namespace {

constexpr double kControlScale = 0.9;

UserRowOptions optionsOf(const FollowedUser& user, Callback<void()> onSelect) {
    const double textWidth = screenWidth() - 140;
    return {.name = elideText(user.nickname, Font::bold(14), textWidth),
            .note = user.bios,
            .noteWidth = textWidth,
            .onSelect = std::move(onSelect)};
}

}  // namespace

// The base is initialised before the member, so the pointer is copied and read there first and may
// be moved only afterwards.
FollowedUserRow::FollowedUserRow(std::shared_ptr<FollowedUser> followed, Callback<void()> onSelect)
    : UserRow(followed, optionsOf(*followed, std::move(onSelect))), followed_(std::move(followed)) {}

void FollowedUserRow::drawControl(RowView& view, double nameY) {
    // Without a bios the row's middle is too near the game names, which may reach under the switch.
    const double y = followed_->bios.isEmpty() ? nameY + 3 : height() / 2 - 4;
    if (isUpdating_) {
        creator::makeSprite(view, width() - 40, y, {.scale = kControlScale});
        return;
    }
    auto& toggle =
        view.add<Switch>(Callback<void(bool)>(*this, [this](bool on) { change(on); }), followed_->notification);
    toggle.setScale(kControlScale);
    toggle.place(At::centerRight(width() - 12, y));
}

void FollowedUserRow::change(bool on) {
    api::updateNewUploadNotification(*this, followed_->udid, on, [this](bool stored) { confirm(stored); });
    // With the spinner drawn instead of the switch, the user cannot start a second change before
    // the reply.
    isUpdating_ = true;
    redraw();
}

void FollowedUserRow::confirm(bool on) {
    followed_->notification = on;
    isUpdating_ = false;
    redraw();
    creator::showAlert(
        on ? "Activated" : "Deactivated",
        QString("You will %1 be notified when %2 posts a new upload.").arg(on ? "now" : "not", followed_->nickname));
}

}  // namespace tollundra::messages
