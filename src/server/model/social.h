// The ties between players: following, blocking and ignoring.
#pragma once

#include "server/model/users.h"

namespace tollundra::server {

bool isFollowing(const Context& context, qint64 followerId, qint64 followedId);
bool followEachOther(const Context& context, qint64 firstId, qint64 secondId);

// Both hold for `players` other than `user`.
bool followsAll(const Context& context, const User& user, const std::vector<User>& players);
bool isMutualWithAll(const Context& context, const User& user, const std::vector<User>& players);

// By nickname.
std::vector<User> mutualFollowersOf(const Context& context, const User& user);

qint64 countFollowers(const Context& context, qint64 userId);
qint64 countFollowings(const Context& context, qint64 userId);

// Tells the followed player, unless the tie was there already. Refuses following oneself.
void follow(const Context& context, const User& follower, const User& followed);
void unfollow(const Context& context, const User& follower, const User& followed);

// Never true of oneself.
bool hasBlocked(const Context& context, qint64 blockerId, qint64 blockedId);

// Conditions on a row of `uploads` or `comments`: its author is not ignored by the viewer. Their own uploads and
// comments always pass.
Sql uploadNotIgnoredBy(const Viewer& viewer);
Sql commentNotIgnoredBy(const Viewer& viewer);

}  // namespace tollundra::server
