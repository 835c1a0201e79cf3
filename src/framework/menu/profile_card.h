// The user's avatar, name and follower counts in the side menu.
#pragma once

#include "framework/menu/account_summary.h"
#include "platform/display/group.h"

namespace tollundra::menu {

// Follows the summary. Its origin is its top-left corner.
class ProfileCard : public Group {
public:
    static constexpr double kHeight = 54;

    ProfileCard(AccountSummary& summary, double width);

private:
    void draw();
    void drawAvatar();
    void drawCounts();

    const AccountSummary& summary_;
    double width_;
};

}  // namespace tollundra::menu
