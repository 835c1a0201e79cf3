/*
 * Puts a profile together and keeps its parts in step. The constructor builds the page from what
 * the scene entry tells of the user, lays it out and asks for the statistics, which showStats()
 * hands to header, follow button and rows. Following or unfollowing changes the follower count in
 * place, without asking again. The screen also keeps its own way back, since unfollowing can make
 * the previous conversation unreachable, and it decides where the message button leads.
 */
#include "users/profile/profile_screen.h"

#include "core/alerts/alerts.h"
#include "framework/people/conversation_link.h"
#include "platform/native/activity_indicator.h"
#include "users/profile/flag_button.h"

namespace tollundra::users {
namespace {

constexpr double kButtonHeight = 18;

ShownUser userOf(const SceneProperties& entry) {
    return {{.udid = entry.fetchUdid, .nickname = entry.fetchNick, .avatar = entry.fetchAvtr, .bios = entry.fetchBios}};
}

}  // namespace

// Members are initialised in the order of their declaration, so user_ must be declared before
// page_, and page_ before the parts that are added to its content.
ProfileScreen::ProfileScreen()
    : FramedScreen(screens::kProfile, {.toolbar = {.hiddenToolbar = true, .passTouch = true}, .masked = true}),
      user_(userOf(entry())),
      backTarget_(entry().prevScene),
      page_(contentLayer().add<ProfilePage>(user_, *this)),
      header_(page_.content().add<ProfileHeader>(
          user_, Callback<void()>(*this, [this] { goDeeper(screens::kChangeAvatar); }))),
      bios_(page_.content().add<Bios>(user_, *this, Callback<void()>(*this, [this] { layOut(); }))),
      chips_(page_.content().add<AccountChips>(user_)),
      menu_(page_.content().add<Group>()) {
    addHeaderButtons();
    addMenu();
    // Needs the rows in place, because the page's end is the menu's lower edge. It runs again
    // whenever the bios call back, as their height moves what lies below.
    layOut();
    api::get_profile_stats(*this, user_.udid, [this](const ProfileStats& stats) { showStats(stats); });
    fillToolbar();
}

// Not goBack(), which would lead to a conversation that forgetConversation() has taken out of the way.
void ProfileScreen::back() {
    scenwright::whenIdle(visit(), [this] {
        // The keys that describe this profile go first, and one tap is taken off the count, before
        // the screen is left.
        creator::remove({Key::PrevScene, Key::FetchAvtr, Key::FetchBios, Key::FetchNick, Key::FetchUdid, Key::Page});
        creator::update({.taps = entry().taps - 1});
        leaveFor(backTarget_, Effect::ToRightNew);
    });
}

void ProfileScreen::addHeaderButtons() {
    // Comes to 13 above the band's lower edge, so buttons 18 high end 4 above it.
    const double y = bandHeight() + ProfileHeader::kAvatarY - 21;
    // The follow button takes 56 plus a margin of 5, so 70 leaves a gap of 9 beside it. The
    // viewer's own profile has no such button, and the message button moves to the edge.
    const double messageRight = screenWidth() - (user_.isViewer() ? 5 : 70);
    page_.content().add<Button>(
        At::centerRight(messageRight, y), "pm", 32, kButtonHeight, *this, [this] { write(); }, kInProfile);
    if (user_.isViewer()) return;

    const auto toggle = [this] {
        toggleFollow(*this, user_.udid, [this](FollowState state) { showFollowState(state); });
    };
    followButton_ = page_.content().add<FollowButton>(At::centerRight(screenWidth() - 5, y), FollowState::Loading,
                                                      FollowButtonOptions{.variant = "-profile",
                                                                          .width = 56,
                                                                          .height = kButtonHeight,
                                                                          .spinnerScale = 0.5,
                                                                          .handOver = kInProfile,
                                                                          .onRelease = {*this, toggle}});
}

void ProfileScreen::addMenu() {
    for (MenuEntry& menuEntry : menuEntriesOf(user_)) {
        // The menu's height so far is the top of the next row: 0, 40, 80 and so on.
        const double top = menu_.height();
        rows_.emplace_back(menu_.add<ProfileRow>(At::topLeft(0, top), std::move(menuEntry), *this));
    }
}

void ProfileScreen::fillToolbar() {
    // Inside this group the toolbar holds still and later scrolls away with the page.
    page_.topGroup().insert(toolbar());
    const At right = At::center(screenWidth() - 27, Toolbar::kYCenter);
    // The right-hand place holds the settings on one's own profile, a flag for a moderator on
    // somebody else's, and otherwise nothing.
    if (user_.isViewer()) {
        toolbar().contents().add<Button>(
            right, "settingsbtn", 50, 50, *this, [this] { goDeeper(screens::kAccountSettings); }, kInProfile);
    } else if (globals().moderator) {
        toolbar().contents().add<FlagButton>(right, user_, *this);
    }
}

void ProfileScreen::layOut() {
    // Works downwards, each part starting from the one above, so the order matters. With a band
    // 200 high, the bios begin at 200 + 57 + 1 = 258, and bios 30 high put the chips at 292.
    header_.setY(bandHeight());
    bios_.moveTo(kProfileMargin, header_.y() + ProfileHeader::kHeight + 1);
    chips_.moveTo(kProfileMargin, bios_.y() + bios_.height() + 4);
    // Rounded up so that the rows start on a whole unit.
    menu_.setY(std::ceil(chips_.y() + AccountChip::kHeight + 8));
    // The ground spans header, bios and chips, and ends where the rows bring their own.
    page_.infoGround().setHeight(menu_.y() - bandHeight());
    page_.setContentEnd(menu_.bottom());
}

void ProfileScreen::showStats(const ProfileStats& stats) {
    // Kept so that countFollowers() can change the number and show the rows again.
    stats_ = stats;
    header_.show(stats);
    if (followButton_) followButton_->show(stats.isFollowing);
    for (const auto& row : rows_) row->show(stats);
}

void ProfileScreen::showFollowState(FollowState state) {
    // Other states, such as Loading, change the button alone.
    followButton_->show(state);
    if (state == FollowState::Following) countFollowers(1);
    if (state == FollowState::NotFollowing) {
        countFollowers(-1);
        forgetConversation();
    }
}

// The header and the row of followers tell the same count.
void ProfileScreen::countFollowers(int change) {
    header_.addFollowers(change);
    // Until the statistics arrive the rows have no number to adjust, and keep their spinners.
    if (!stats_ || !stats_->followers) return;
    *stats_->followers += change;
    for (const auto& row : rows_) row->show(*stats_);
}

// A conversation with somebody who is no longer followed cannot be entered, so the way back must skip it.
void ProfileScreen::forgetConversation() {
    const auto& session = entry().pmsession;
    if (backTarget_ != screens::kPmMessages || !session) return;
    // A conversation without this user stays reachable, so the way back is left as it is.
    if (std::ranges::count(session->users, user_.udid, &UserSummary::udid) == 0) return;

    creator::remove({Key::PrevScene, Key::Pmsession, Key::Start, Key::Pop, Key::Page});
    // Page was removed with the rest, but this profile is still the one on the screen, so it is
    // put back.
    creator::update({.page = entry().page});
    // Read after the removal, when the conversation's own values no longer stand in front.
    backTarget_ = creator::getSceneProperties().prevScene;
}

void ProfileScreen::write() {
    // A refusal here ends the attempt before the indicator appears or a request is sent.
    if (!mayApproach(user_.udid)) return;
    if (user_.isViewer()) {
        goDeeper(screens::kPmMenu, {.listPos = 0, .page = screens::kPmMenu, .pop = 30, .searchString = "", .start = 0});
        return;
    }
    // Both callbacks below reset busy_; a path that left it set would keep the indicator on the
    // screen.
    busy_ = showActivityIndicator();
    api::check_if_following(
        *this, user_.udid, [this](const PmPermission& permission) { answerWriter(permission); },
        [this] { busy_.reset(); });
}

void ProfileScreen::answerWriter(const PmPermission& permission) {
    busy_.reset();
    // The answer is either a session or a refusal, so once this test fails std::get can rely on
    // finding a refusal. One other than NotFollowing is explained by the user's app version.
    if (const auto* session = std::get_if<PmSession>(&permission)) {
        openConversation(*session, screens::kProfile);
    } else if (std::get<PmRefusal>(permission) == PmRefusal::NotFollowing) {
        creator::showAlert("",
                           "You must be following the user and be followed back in order to send private messages.");
    } else {
        creator::showAlert(
            "", "This user hasn't updated his Tollundra Pro app to a version enabling 5.0.0 private messages.");
    }
}

}  // namespace tollundra::users
