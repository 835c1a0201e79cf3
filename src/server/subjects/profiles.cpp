// What a profile shows of a player. A player who does not exist has an empty one.
#include "server/dispatch/subject.h"
#include "server/model/highscores.h"
#include "server/model/listed_users.h"
#include "server/model/notifications.h"
#include "server/model/social.h"
#include "server/model/uploads.h"

namespace tollundra::server {
namespace {

// Gathers what a profile shows, for a player named by udid and for callers who need not be signed
// in. Instead of refusing an unknown player, the handlers fall back on empty values, so the app
// gets a reply of the usual kind. getProfileStats puts its reply together from the helpers below
// and adds two counts when the profile is the caller's own.
Reply getUserInfo(const Call& call) {
    const auto user = findUser(call, call.params.text("fetchUdid"));
    QJsonObject info = user ? userSummary(*user) : QJsonObject();
    info["hasUser"] = user.has_value();
    return info;
}

// Here the request's player id names whose accounts are wanted, not who is asking.
Reply getLinkedUsernames(const Call& call) {
    const auto names = call.db.row(
        "SELECT xbox_name AS xbox, mojang_name AS mojang, psn_name AS psn, gamecenter_name AS gamecenter "
        "FROM users WHERE udid = ?",
        call.params.player());
    // The aliases in the query become the keys of the reply, so they and the keys of the empty
    // answer have to be changed together.
    return names ? names->json() : QJsonObject{{"xbox", ""}, {"mojang", ""}, {"psn", ""}, {"gamecenter", ""}};
}

QJsonValue statusOf(const Call& call, const User& user) {
    const auto listed = call.db.row(selectListedUsers(call, call.caller).add("AND users.id = ?", user.id));
    // A player for whom the query for listed users yields no row, as one who does not exist,
    // counts as offline.
    return listed ? (*listed)["status"] : "Offline";
}

qint64 countPublishedUploads(const Call& call, const User& user) {
    Sql query("SELECT count(*) FROM uploads WHERE user_id = ? AND", user.id);
    // An upload has to be published and also visible to this caller, so two callers may get
    // different counts for the same player.
    return call.db.integer(query.add(kIsPublished).add("AND").add(visibleTo(call.caller)));
}

void addOwnersCounts(const Call& call, QJsonObject& stats) {
    // The request must have a signed-in caller, which getProfileStats has made sure of by then.
    const User& user = call.user();
    // The join to uploads is there for the test of visibility: a favorite that its owner may no
    // longer see is not counted.
    Sql favorites("SELECT count(*) FROM favorites JOIN uploads ON uploads.id = favorites.upload_id");
    stats["favorites"] =
        call.db.integer(favorites.add("WHERE favorites.user_id = ? AND", user.id).add(visibleTo(user)));
    stats["notifications"] = countNotificationsAfter(call, user.id, call.params.integerOr("lastNotif", 0));
}

Reply getProfileStats(const Call& call) {
    // An unknown player becomes a default User, with which the counts below run as for anyone
    // else.
    const User user = findUser(call, call.params.text("fetchUdid")).value_or(User());
    const bool isOwn = call.caller && call.caller->id == user.id;
    // On the caller's own profile "uploads" comes from countUploadsOf, for others it covers only
    // what is published and visible to the caller.
    QJsonObject stats{{"followers", countFollowers(call, user.id)},
                      {"following", countFollowings(call, user.id)},
                      {"status", statusOf(call, user)},
                      {"usertag", user.usertag},
                      {"isFollowing", isFollowing(call, idOf(call.caller), user.id)},
                      {"bn", "no"},
                      {"uploads", isOwn ? countUploadsOf(call, user) : countPublishedUploads(call, user)},
                      {"highscores", highscoresOf(call, user.udid).size()}};
    // The keys "favorites" and "notifications" are missing from the reply about another player,
    // rather than being zero.
    if (isOwn) addOwnersCounts(call, stats);
    return stats;
}

}  // namespace

Subject profilesSubject() {
    return {.actions = {
                {"getUserInfo", Access::Anyone, getUserInfo, Kind::Read},
                {"getLinkedUsernames", Access::Anyone, getLinkedUsernames, Kind::Read},
                {"get_profile_stats", Access::Anyone, getProfileStats, Kind::Read},
            }};
}

}  // namespace tollundra::server
