// The toolbar button by which a moderator flags or unflags a profile's user.
#pragma once

#include "core/records/user_summary.h"
#include "platform/display/group.h"

namespace tollundra::users {

// Its origin is its centre. It asks for the user's state as it is made.
class FlagButton : public Group {
public:
    // The notice panel goes into `overlays`.
    FlagButton(UserSummary user, Group& overlays);

private:
    void showSpinner();
    void show(bool isFlagged);
    void send(const QString& notice);

    UserSummary user_;
    Group& overlays_;
};

}  // namespace tollundra::users
