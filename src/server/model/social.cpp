/*
 * A follow is a one-way row in `follows`, and two opposite rows make a mutual tie, on which
 * one-to-one conversations depend: following reopens one when the tie becomes mutual, and
 * unfollowing closes it. Blocks and ignores are only read here. The ignore rules are handed out as
 * SQL conditions, with their bound values, for other queries to include.
 */
#include "server/model/social.h"

#include "server/failures.h"
#include "server/model/conversations.h"
#include "server/model/notifications.h"

namespace tollundra::server {

bool isFollowing(const Context& context, qint64 followerId, qint64 followedId) {
    return context.db.exists("SELECT 1 FROM follows WHERE follower_id = ? AND followed_id = ?", followerId, followedId);
}

bool followEachOther(const Context& context, qint64 firstId, qint64 secondId) {
    return isFollowing(context, firstId, secondId) && isFollowing(context, secondId, firstId);
}

// True for an empty list. The player is skipped because nobody follows themselves, so a list that
// includes them would otherwise fail.
bool followsAll(const Context& context, const User& user, const std::vector<User>& players) {
    return std::ranges::all_of(
        players, [&](const User& other) { return other.id == user.id || isFollowing(context, user.id, other.id); });
}

bool isMutualWithAll(const Context& context, const User& user, const std::vector<User>& players) {
    return std::ranges::all_of(
        players, [&](const User& other) { return other.id == user.id || followEachOther(context, user.id, other.id); });
}

// Takes the players that `user` follows and keeps those who follow back; both placeholders are the
// same id.
std::vector<User> mutualFollowersOf(const Context& context, const User& user) {
    return findUsers(context, {"id IN (SELECT followed_id FROM follows WHERE follower_id = ?) AND "
                               "id IN (SELECT follower_id FROM follows WHERE followed_id = ?) ORDER BY nickname_key",
                               user.id, user.id});
}

qint64 countFollowers(const Context& context, qint64 userId) {
    return context.db.integer("SELECT count(*) FROM follows WHERE followed_id = ?", userId);
}

qint64 countFollowings(const Context& context, qint64 userId) {
    return context.db.integer("SELECT count(*) FROM follows WHERE follower_id = ?", userId);
}

void follow(const Context& context, const User& follower, const User& followed) {
    if (follower.id == followed.id) throw Refusal(Status::BadRequest, "players cannot follow themselves");
    // A repeated follow ends here, so it neither notifies again nor reopens a conversation.
    if (isFollowing(context, follower.id, followed.id)) return;
    context.db.run("INSERT INTO follows (follower_id, followed_id) VALUES (?, ?)", follower.id, followed.id);
    // The row just inserted is one half of the tie, so the opposite one alone decides whether it
    // is now mutual.
    if (isFollowing(context, followed.id, follower.id)) reopenOneToOne(context, follower, followed);
    notify(
        context, followed.id,
        {Topic::NewFollower, "New Follower!", follower.nickname + " is now following you.", opensUser(follower.udid)});
}

void unfollow(const Context& context, const User& follower, const User& followed) {
    // Removes one direction only: the other player may go on following.
    context.db.run("DELETE FROM follows WHERE follower_id = ? AND followed_id = ?", follower.id, followed.id);
    // Runs whether or not a row was deleted, since without this direction the tie cannot be
    // mutual.
    closeOneToOne(context, follower, followed);
}

bool hasBlocked(const Context& context, qint64 blockerId, qint64 blockedId) {
    // Equal ids are ruled out before the query, so a row that names the same player twice has no
    // effect.
    return blockerId != blockedId &&
           context.db.exists("SELECT 1 FROM blocks WHERE user_id = ? AND blocked_id = ?", blockerId, blockedId);
}

// Excludes one scope instead of asking for the other, so an ignore that is limited to neither kind
// hides both. With scope 'comments', a player's uploads still pass here while
// `commentNotIgnoredBy` drops their comments. The query that includes this must have `uploads`
// under that name.
Sql uploadNotIgnoredBy(const Viewer& viewer) {
    return {
        "uploads.user_id NOT IN "
        "(SELECT ignored_id FROM ignores WHERE user_id = ? AND ignored_id != user_id AND scope != 'comments')",
        idOf(viewer)};
}

Sql commentNotIgnoredBy(const Viewer& viewer) {
    return {
        "comments.user_id NOT IN "
        "(SELECT ignored_id FROM ignores WHERE user_id = ? AND ignored_id != user_id AND scope != 'uploads')",
        idOf(viewer)};
}

}  // namespace tollundra::server
