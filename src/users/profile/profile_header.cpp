/*
 * Draws what is known of a user at once and completes it when the statistics arrive. The
 * constructor sets the avatar, the nickname and a role that assumes no ban, with spinners in place
 * of the online dot and the two counts. show() then replaces these, and addFollowers() adjusts the
 * follower count after that. Role and nickname share one line, and the counts another, so a change
 * in one part means placing its neighbour again.
 */
#include "users/profile/profile_header.h"

#include "core/app_info.h"
#include "core/display/spinner.h"
#include "core/text/formatting.h"
#include "framework/avatars/avatar.h"
#include "framework/people/online_status.h"
#include "framework/widgets/tappable.h"
#include "platform/device/pasteboard.h"
#include "users/admin.h"
#include "users/profile/copyable_label.h"
#include "users/profile/usertag_line.h"

namespace tollundra::users {
namespace {

constexpr double kDotLeft = 81;
constexpr double kNameLeft = kDotLeft + 14;
constexpr double kNameY = ProfileHeader::kAvatarY + 6;
constexpr double kUsertagY = 31;
constexpr double kCountsY = 49;

struct Role {
    QString label;
    QColor color;
    double fontSize = 12;
};

// The order is the precedence: a ban hides the admin or moderator title. Both bans read "Banned"
// and differ in colour, red for Regular and blue for Ghost. Other users get an empty label.
Role roleOf(const QString& udid, Ban ban) {
    constexpr double kEnlarged = 13.2;
    if (ban == Ban::Regular) return {"Banned", {243, 41, 41, 235}, kEnlarged};
    if (ban == Ban::Ghost) return {"Banned", {68, 156, 255, 235}, kEnlarged};
    if (udid == kAdminUdid) return {"(Admin)", {255, 233, 108, 235}};
    if (appInfo().moderators.contains(udid)) return {"(Moderator)", {125, 192, 255, 235}};
    return {};
}

}  // namespace

ProfileHeader::ProfileHeader(ShownUser user, Callback<void()> onAvatarTap)
    : user_(std::move(user)), usertag_(add<UsertagLine>(user_.udid)), counts_(add<Group>()) {
    usertag_.moveTo(kDotLeft, kUsertagY);
    addAvatar(std::move(onAvatarTap));
    dotSpinner_ = creator::makeSprite(*this, kDotLeft + 4.5, kNameY, {.scale = 0.4});
    addNickname();
    showRole(Ban::None);
    drawCounts();
}

void ProfileHeader::show(const ProfileStats& stats) {
    // A number missing from the statistics becomes 0, because an empty count would leave its
    // spinner turning.
    followers_ = stats.followers.value_or(0);
    following_ = stats.following.value_or(0);
    drawCounts();
    dispose(dotSpinner_);
    add<OnlineDot>(At::centerLeft(kDotLeft, kNameY), isOnline(user_.udid, stats.status));
    usertag_.show(stats.usertag);
    showRole(stats.bn);
}

void ProfileHeader::addFollowers(int difference) {
    // Before the statistics are there the sum starts from 0; show() later overwrites it with the
    // number it is given.
    followers_ = followers_.value_or(0) + difference;
    drawCounts();
}

void ProfileHeader::addAvatar(Callback<void()> onTap) {
    auto& framed = add<Group>(At::center(47, kAvatarY));
    framed.add<Image>("avatarProfileRect.png", 60, 60);
    framed.add<RoundAvatar>(user_.avatar, 6.5);
    if (user_.isViewer()) makeTappable(framed, {.onRelease = std::move(onTap)});
}

void ProfileHeader::addNickname() {
    const auto copy = [this](AlertEvent event) {
        // Button 2 is "Copy" in the offer below.
        if (event.clicked(2)) pasteboard().copy(user_.nickname);
    };
    nickname_ = add<CopyableLabel>(
        At::centerLeft(kNameLeft, kNameY), user_.nickname, Font::regular(16), kWhite,
        CopyOffer{{user_.nickname, "Copy username to pasteboard?", {"Cancel", "Copy"}}, {*this, copy}});
}

// A long nickname shrinks to leave room for it.
void ProfileHeader::showRole(Ban ban) {
    const Role role = roleOf(user_.udid, ban);
    dispose(role_);
    role_ = add<Text>(role.label, Font::regular(role.fontSize), role.color);
    // On a screen 320 wide, a role 70 wide leaves 320 - 95 - 70 - 10 = 145. A nickname 200 wide is
    // then scaled to 0.725, while one 100 wide divides 145 by itself and keeps its size.
    const double room = screenWidth() - kNameLeft - role_->width() - 10;
    nickname_->setScale(room / std::max(nickname_->width(), room));
    // Placed after the scaling, since the nickname's right edge moves with it.
    role_->place(At::centerLeft(nickname_->right() + 4, kNameY + 1));
}

void ProfileHeader::drawCounts() {
    // Both are drawn again even if one changed, because the second starts where the first ends.
    counts_.removeChildren();
    const double end = drawCount(kProfileMargin, followers_, "Followers");
    drawCount(end + 6, following_, "Following");
}

// Returns the right edge of the word, from which the caller places the next count. An empty
// `count` is drawn as a spinner.
double ProfileHeader::drawCount(double left, ProfileStats::Count count, const QString& word) {
    // The cast gives both branches one common type, as the conditional needs.
    DisplayObject& number =
        count ? static_cast<DisplayObject&>(counts_.add<Text>(creator::indentString(*count, ' '), Font::bold(13)))
              : creator::makeSprite(counts_, 0, 0, {.scale = 0.5});
    number.place(At::centerLeft(left, kCountsY));
    return counts_.add<Text>(At::centerLeft(number.right() + 3, kCountsY), word, Font::light(13)).right();
}

}  // namespace tollundra::users
