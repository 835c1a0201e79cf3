/*
 * Lists Facebook friends in two groups, those who use the app and those who can be invited. A
 * cached page is shown at once with its scroll position; otherwise entering the screen logs in,
 * asks the server which friends it knows, and fills the table from the reply. page_ is null until
 * then, and fill() relies on it. Choosing a friend opens a profile or publishes an invitation, and
 * leaving logs out.
 */
#include "users/facebook/find_friends_screen.h"

#include <QJsonArray>
#include <QJsonObject>

#include "core/alerts/alerts.h"
#include "core/app_info.h"
#include "core/display/touch_blocker.h"
#include "core/edition.h"
#include "core/globals.h"
#include "core/text/placeholders.h"
#include "framework/lists/notice_rows.h"
#include "framework/people/profile_link.h"
#include "platform/device/game_network.h"
#include "users/facebook/friend_row.h"

namespace tollundra::users {
namespace {

// Expects index < count. A single row is tested first because it would also pass as First. Three
// rows give First, Middle, Last; two give First, Last.
FriendRow::Place placeOf(size_t index, size_t count) {
    if (count == 1) return FriendRow::Place::Only;
    if (index == 0) return FriendRow::Place::First;
    return index + 1 == count ? FriendRow::Place::Last : FriendRow::Place::Middle;
}

// Puts the user's nickname into the description and name only; the other texts go out as they are.
// Without a configured template the default one is used.
QJsonObject invitation() {
    const InviteTemplate form = appInfo().fb_invite_t.value_or(InviteTemplate());
    const auto personal = [](const QString& text) {
        return fillPlaceholders(text, {{"username", globals().nickname}});
    };
    return {{"description", personal(form.description)},
            {"name", personal(form.name)},
            {"caption", form.caption},
            {"href", form.link},
            {"media", QJsonArray{QJsonObject{{"type", "image"}, {"src", form.img_src}, {"href", form.img_href}}}}};
}

}  // namespace

FindFriendsScreen::FindFriendsScreen()
    : FramedScreen(screens::kFindFbFriends, {.title = creator::getSceneProperties().pageLabel,
                                             .levelKeys = {Key::PageLabel, Key::Section, Key::Page},
                                             .keepsPage = true}),
      list_(addTable({.bottomPadding = 10})),
      page_(entry().cachedPage<Page>()) {
    if (page_) {
        // The rows must exist before the table can scroll to the stored position.
        fill();
        list_.scrollToY(entry().listPos);
    } else {
        list_.insertRow<LoadingRow>(Notice{"Fetching facebook friends", 42, Font::light(18)});
    }
    if (!globals().gamecenter) askToSignIn();
}

// Also behind the prompt to sign in, whose answer leaves the screen.
void FindFriendsScreen::entered() {
    // A cached page already holds the friends, so neither login nor request is needed.
    if (page_) return;
    facebook().logIn(visit(), creator::getfbid(), [this](const std::optional<FacebookAccount>& account) {
        if (!account) return;
        api::find_facebook_friends(visit(), *account, [this](std::vector<ListedFriend> friends) {
            // Created only once the friends are here, so a set page_ means a complete page.
            page_ = std::make_shared<Page>();
            page_->taps = entry().taps;
            page_->friends = std::move(friends);
            fill();
        });
    });
}

void FindFriendsScreen::leaving() { facebook().logOut(); }

void FindFriendsScreen::askToSignIn() {
    // Covers the screen so that touches do not reach the list under the prompt.
    creator::newImage(*this, white(125)).swallowTouches();
    const auto answered = [this](AlertEvent event) {
        // Button 2 is "Log in". Either answer goes back.
        if (event.clicked(2)) gameNetwork().showSignIn();
        back();
    };
    creator::showAlert("Sign in to game center", "To find your facebook friends please sign in to game center",
                       {"Maybe next time", "Log in"}, {visit(), answered});
}

void FindFriendsScreen::fill() {
    list_.deleteAllRows();
    const auto& friends = page_->friends;
    // A binary search that needs all users of the app to come first, as sortFriends() leaves them.
    // With two users among five friends it stops at index 2, giving groups of two and three.
    const auto firstOther = std::ranges::partition_point(friends, &ListedFriend::usesApp);
    addGroup("friendswithtollundraprolite.png", 198, {friends.begin(), firstOther});
    addGroup("friendswithouttollundraprolite.png", 221, {firstOther, friends.end()});
}

// Adds a header and its rows, or nothing for an empty group. Places are counted within the group,
// so each has its own first and last row.
void FindFriendsScreen::addGroup(const QString& headerImage, double headerWidth,
                                 std::span<const ListedFriend> friends) {
    if (friends.empty()) return;
    // Captures by value, because the header may be drawn after the arguments are gone.
    const auto drawHeader = [=](RowView& view) {
        view.add<Image>(At::topLeft((screenWidth() - FriendRow::kBlockWidth) / 2, 6), headerImage, headerWidth, 23);
    };
    list_.insertRow(clearRow(30), {*this, drawHeader});
    for (size_t index = 0; index < friends.size(); ++index) {
        // Copies the friend, so the callback does not depend on the span.
        const auto choose = [this, chosen = friends[index]] {
            chosen.usesApp() ? openProfile(chosen.user) : invite(chosen);
        };
        list_.insertRow<FriendRow>(friends[index], placeOf(index, friends.size()), Callback<void()>{*this, choose});
    }
}

// Keeps the scroll position and the friends for the way back. The page goes with this level if the
// level has no page table yet or has its page cached; otherwise it goes along with the profile's
// values.
void FindFriendsScreen::openProfile(const UserSummary& user) {
    SceneValues own{.listPos = list_.getContentPosition()};
    SceneValues keys = profileKeys(user);
    (!entry().pageTable || entry().cachedPage() ? own : keys).pageTable = page_;
    // Must precede goDeeper(), while this screen's level is still the current one.
    creator::update(own);
    goDeeper(screens::kProfile, std::move(keys));
}

void FindFriendsScreen::invite(const FacebookFriend& invited) {
    // The name is copied because the answer comes later. An invitation that was not completed
    // shows nothing.
    facebook().publishTo(*this, invited.id, invitation(), [name = invited.name](bool completed) {
        if (completed) creator::showAlert("Invited!", name + " has been invited.");
    });
}

}  // namespace tollundra::users
