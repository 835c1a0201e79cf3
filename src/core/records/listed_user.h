// A user as the lists of followers, followings and search results show one.
#pragma once

#include "core/records/user_summary.h"

namespace tollundra {

// The viewer's tie to a user. It is Loading while the server is being asked for it, or to change it, and
// Unknown when the answer did not say.
enum class FollowState { Loading, NotFollowing, Following, Unknown };

constexpr FollowState followStateOf(bool isFollowing) {
    return isFollowing ? FollowState::Following : FollowState::NotFollowing;
}

struct ListedUser : UserSummary {
    std::optional<double> status;  // Seconds since the last activity; empty for one who does not show it.
    bool flagged = false;
    FollowState following = FollowState::NotFollowing;

    QString xboxUsername;
    QString mojangUsername;
    QString psnUsername;

    // Only in the list of flagged users.
    QString notice;
    QString nickWhenFlagged;
};

// A ghost, who has no account, has no player id.
ListedUser parseListedUser(const QJsonObject& object);

}  // namespace tollundra
