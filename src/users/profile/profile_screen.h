// One user's profile: the viewer's own or somebody else's.
#pragma once

#include "framework/people/follow_button.h"
#include "framework/screen/framed_screen.h"
#include "users/profile/account_chips.h"
#include "users/profile/bios.h"
#include "users/profile/profile_header.h"
#include "users/profile/profile_page.h"
#include "users/profile/profile_row.h"

namespace tollundra::users {

class ProfileScreen : public FramedScreen {
public:
    ProfileScreen();

private:
    void back() override;

    void addHeaderButtons();
    void addMenu();
    void fillToolbar();
    void layOut();
    void showStats(const ProfileStats& stats);

    void showFollowState(FollowState state);
    void countFollowers(int change);
    void forgetConversation();
    void write();
    void answerWriter(const PmPermission& permission);

    // Members are initialised in the order of their declaration, so the user is complete before
    // the parts below are bound. Moving this line down would take that away.
    ShownUser user_;
    QString backTarget_;
    // References have no empty state, so the constructor must bind page_, header_, bios_, chips_
    // and menu_ in its initialiser list. None of them can be pointed at another object later.
    ProfilePage& page_;
    ProfileHeader& header_;
    Bios& bios_;
    AccountChips& chips_;
    Group& menu_;
    std::vector<Ref<ProfileRow>> rows_;
    std::optional<ProfileStats> stats_;  // Once they have come.
    Ref<FollowButton> followButton_;
    Hold busy_;
};

}  // namespace tollundra::users
