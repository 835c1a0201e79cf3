// A followed user, with the switch for being told of their new uploads.
#pragma once

#include "framework/people/user_row.h"
#include "messages/notifications/api.h"

namespace tollundra::messages {

class FollowedUserRow : public UserRow {
public:
    FollowedUserRow(std::shared_ptr<FollowedUser> followed, Callback<void()> onSelect);

private:
    void drawControl(RowView& view, double nameY) override;
    void change(bool on);
    void confirm(bool on);

    std::shared_ptr<FollowedUser> followed_;
    bool isUpdating_ = false;
};

}  // namespace tollundra::messages
