// Following, and the lists of followers, followings, found and flagged players.
#include "server/dispatch/named.h"
#include "server/dispatch/paging.h"
#include "server/model/listed_users.h"
#include "server/model/social.h"

namespace tollundra::server {
namespace {

// One action serves both ways: the stored tie decides whether the call adds or removes it, and the
// answer names the new state.
Reply subscribe(const Call& call) {
    const User other = namedPlayer(call, "prem_udid");
    if (isFollowing(call, call.user().id, other.id)) {
        unfollow(call, call.user(), other);
        return "Unsubscribed";
    }
    follow(call, call.user(), other);
    return "Subscribed";
}

// The callers add their conditions to the end of this query, and some begin with "AND", so it has
// to end inside a WHERE clause. `columns` goes behind the usual columns and must bring its own
// leading comma.
Sql selectMatching(const Call& call, const Sql& joins = {}, const Sql& columns = {}) {
    return selectListedUsers(call, call.caller, {call.params.textOr("searchString").trimmed(), joins, columns});
}

// The player whose list is shown, who need not be the one asking.
qint64 listOwner(const Call& call) { return idOf(findUser(call, call.params.text("fetchUdid"))); }

// The tie's follower is the listed user and its followed side is the list's owner. The highest tie
// id comes first.
Reply getFollowers(const Call& call) {
    Sql query = selectMatching(call, "JOIN follows AS tie ON tie.follower_id = users.id");
    return pageReply(call, "users", query.add("AND tie.followed_id = ? ORDER BY tie.id DESC", listOwner(call)),
                     listedUserRecord);
}

// The same join with the two sides of the tie exchanged; mixing them up would return the other
// list.
Reply getFollowings(const Call& call) {
    Sql query = selectMatching(call, "JOIN follows AS tie ON tie.followed_id = users.id");
    return pageReply(call, "users", query.add("AND tie.follower_id = ? ORDER BY tie.id DESC", listOwner(call)),
                     listedUserRecord);
}

Reply getUsers(const Call& call) {
    return pageReply(call, "users", selectMatching(call).add("ORDER BY users.nickname_key"), listedUserRecord);
}

// Reads two columns that only the query of getFlaggedUsers selects, so the two must change
// together.
QJsonObject flaggedUserRecord(const Row& row) {
    QJsonObject record = listedUserRecord(row);
    record["notice"] = row["flag_notice"];
    record["nickWhenFlagged"] = row["nickname_when_flagged"];
    return record;
}

Reply getFlaggedUsers(const Call& call) {
    Sql query = selectMatching(call, {}, ", users.flag_notice, users.nickname_when_flagged");
    return pageReply(call, "users", query.add("AND users.flagged ORDER BY users.id DESC"), flaggedUserRecord);
}

}  // namespace

// The lists are marked as reads. Following writes, so it is not, and it needs a player. The
// flagged list carries the notices and is kept for moderators.
Subject userListsSubject() {
    return {.actions = {
                {"user_subscribe", Access::Player, subscribe},
                {"get_followers", Access::Anyone, getFollowers, Kind::Read},
                {"get_followings", Access::Anyone, getFollowings, Kind::Read},
                {"get_users", Access::Anyone, getUsers, Kind::Read},
                {"get_flaggedUsers", Access::Moderator, getFlaggedUsers, Kind::Read},
            }};
}

}  // namespace tollundra::server
