#include "server/model/social.h"

#include "server/failures.h"
#include "server/model/notifications.h"

namespace tollundra::server {

bool isFollowing(const Context& context, qint64 followerId, qint64 followedId) {
    return context.db.exists("SELECT 1 FROM follows WHERE follower_id = ? AND followed_id = ?", followerId, followedId);
}

void follow(const Context& context, const User& follower, const User& followed) {
    if (follower.id == followed.id) throw Refusal(Status::BadRequest, "players cannot follow themselves");
    if (isFollowing(context, follower.id, followed.id)) return;
    context.db.run("INSERT INTO follows (follower_id, followed_id) VALUES (?, ?)", follower.id, followed.id);
    notify(
        context, followed.id,
        {Topic::NewFollower, "New follower!", follower.nickname + " is now following you.", opensUser(follower.udid)});
}

void unfollow(const Context& context, const User& follower, const User& followed) {
    context.db.run("DELETE FROM follows WHERE follower_id = ? AND followed_id = ?", follower.id, followed.id);
}

bool hasBlocked(const Context& context, qint64 blockerId, qint64 blockedId) {
    return context.db.exists("SELECT 1 FROM blocks WHERE user_id = ? AND blocked_id = ?", blockerId, blockedId);
}

Sql uploadNotIgnoredBy(const Viewer& viewer) {
    return {"uploads.user_id NOT IN (SELECT ignored_id FROM ignores WHERE user_id = ? AND scope != 'comments')",
            idOf(viewer)};
}

Sql commentNotIgnoredBy(const Viewer& viewer) {
    return {"comments.user_id NOT IN (SELECT ignored_id FROM ignores WHERE user_id = ? AND scope != 'uploads')",
            idOf(viewer)};
}

}  // namespace tollundra::server
