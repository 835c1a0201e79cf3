// A user in a list, with the button that follows or unfollows them.
#pragma once

#include "framework/people/follow_button.h"
#include "framework/people/user_row.h"

namespace tollundra::users {

class FollowableRow : public UserRow {
public:
    using UserRow::UserRow;

private:
    void drawControl(RowView& view, double nameY) override;
    void toggle();

    Ref<FollowButton> button_;
};

}  // namespace tollundra::users
