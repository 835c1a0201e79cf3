/*
 * Puts a follow button at the right of a user's row. A release runs toggle(), whose callback
 * writes the new state into the row's user and then onto the button.
 */
#include "users/userlist/followable_row.h"

namespace tollundra::users {

void FollowableRow::drawControl(RowView& view, double nameY) {
    button_ = view.add<FollowButton>(At::centerRight(width() - 10, nameY), user().following,
                                     FollowButtonOptions{.width = 62,
                                                         .height = 20,
                                                         .spinnerScale = 0.6,
                                                         .handOver = HandOver::vertical(),
                                                         .onRelease = {*this, [this] { toggle(); }}});
}

void FollowableRow::toggle() {
    toggleFollow(*this, user().udid, [this](FollowState state) {
        // Stored even without a button, since drawControl() takes its starting state from here.
        user().following = state;
        if (button_) button_->show(state);
    });
}

}  // namespace tollundra::users
