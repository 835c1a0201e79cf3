// Who a profile's user is: avatar, online dot, nickname and role, usertag, and the numbers of followers and followings.
#pragma once

#include "platform/display/text.h"
#include "users/profile/api.h"
#include "users/profile/shown_user.h"

namespace tollundra::users {

class CopyableLabel;
class UsertagLine;

// Its origin lies on the band's lower edge, which the avatar overlaps.
class ProfileHeader : public Group {
public:
    static constexpr double kAvatarY = 8;
    // Where the counts end.
    static constexpr double kHeight = 57;

    // `onAvatarTap` is for the viewer's own profile.
    ProfileHeader(ShownUser user, Callback<void()> onAvatarTap);

    void show(const ProfileStats& stats);
    void addFollowers(int difference);

private:
    void addAvatar(Callback<void()> onTap);
    void addNickname();
    void showRole(Ban ban);
    void drawCounts();
    double drawCount(double left, ProfileStats::Count count, const QString& word);

    ShownUser user_;
    ProfileStats::Count followers_;
    ProfileStats::Count following_;
    Ref<DisplayObject> dotSpinner_;
    Ref<CopyableLabel> nickname_;
    Ref<Text> role_;
    UsertagLine& usertag_;
    Group& counts_;
};

}  // namespace tollundra::users
