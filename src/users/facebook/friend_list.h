// The user's Facebook friends, and which of them use the app.
#pragma once

#include "core/network/request.h"
#include "core/records/user_summary.h"
#include "platform/device/social.h"

namespace tollundra::users {

struct ListedFriend : FacebookFriend {
    UserSummary user;  // All empty for a friend who does not use the app.

    bool usesApp() const { return !user.udid.isEmpty(); }
};

// The key by which names are ordered: lower case, and accented Latin letters as their base letters.
QString foldName(const QString& name);

// Users of the app first, by username from Z to A; then by name.
void sortFriends(std::vector<ListedFriend>& friends);

namespace api {

// In display order.
void find_facebook_friends(Owner owner, const FacebookAccount& account, OnReply<std::vector<ListedFriend>> done);

}  // namespace api
}  // namespace tollundra::users
