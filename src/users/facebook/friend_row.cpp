/*
 * Draws one friend on a background piece that fits the row's place in its group. A user of the app
 * gets two lines of text and an arrow, and the whole row reacts to touch; another friend gets one
 * line and an invite button. Both ways end in the same callback, and its maker decides what
 * happens.
 */
#include "users/facebook/friend_row.h"

#include "core/text/cuts.h"
#include "framework/avatars/avatar.h"
#include "framework/lists/notice_rows.h"
#include "framework/widgets/button.h"
#include "platform/time/timers.h"

namespace tollundra::users {
namespace {

constexpr double kHeight = 44;
constexpr double kMiddle = kHeight / 2;

// Counts bytes, not letters: 22 plain letters stay whole, while 12 letters of two bytes each make
// 24 and are cut.
QString shortened(const QString& name) { return byteCount(name) < 23 ? name : cutToBytes(name, 21, ".."); }

}  // namespace

FriendRow::FriendRow(ListedFriend listed, Place place, Callback<void()> onChosen)
    : TableRow(clearRow(kHeight)), friend_(std::move(listed)), place_(place), onChosen_(std::move(onChosen)) {}

// The number of the place is part of the file name, so reordering the Place values would pick
// wrong images.
QString FriendRow::piece(bool isLit) const {
    return QString("listrow%1%2.png").arg(static_cast<int>(place_)).arg(isLit ? "-over" : "");
}

void FriendRow::render(RowView& view) {
    // One taller than the row, so that it reaches into the next one.
    ground_ = view.add<Image>(At::topCenter(width() / 2, 0), piece(false), kBlockWidth, kHeight + 1);
    const auto& face = view.add<Avatar>(At::centerLeft(ground_->left() + 7, kMiddle), friend_.user.avatar, 4);
    const double textLeft = face.right() + 8;
    const At end = At::centerRight(ground_->right() - 7, kMiddle);
    if (friend_.usesApp()) {
        view.add<Text>(At::centerLeft(textLeft, 14), shortened(friend_.user.nickname), Font::regular(16), gray(85));
        view.add<Text>(At::centerLeft(textLeft, 31), elideText(friend_.name, Font::light(13), 210), Font::light(13),
                       gray(160));
        view.add<Image>(end, "greenarrow.png", 22, 22);
    } else {
        view.add<Text>(At::centerLeft(textLeft, kMiddle), shortened(friend_.name), Font::regular(16), gray(85));
        view.add<Button>(
            end, "invite", 54, 32, *this, [this] { onChosen_(); }, kInList);
    }
}

void FriendRow::onEvent(RowEvent event) {
    // Friends without the app are chosen only through their button, so the row itself must not
    // light up or call back.
    if (!friend_.usesApp() || friend_.user.nickname.isEmpty()) return;
    highlight_.follow(*view(), event);
    ground_->setAsset(piece(event == RowEvent::Press || isSelection(event)));
    if (!isSelection(event)) return;
    // Puts the plain image back after the highlight's time. The timer belongs to the image that it
    // changes.
    after(*ground_, HighlightLook().linger, [this] { ground_->setAsset(piece(false)); });
    // Runs at once, without waiting for the highlight to fade.
    onChosen_();
}

}  // namespace tollundra::users
