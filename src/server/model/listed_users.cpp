/*
 * Builds the query for lists of players and turns its rows into the app's records.
 * selectListedUsers() puts the caller's extra columns and joins in their places and ends with the
 * condition from matching(). listedUserRecord() reads the columns by name, so the two must change
 * together.
 */
#include "server/model/listed_users.h"

namespace tollundra::server {
namespace {

Sql matching(const QString& search) {
    // Keeps the WHERE clause complete, so that a caller can go on with AND even without a search.
    if (search.isEmpty()) return "TRUE";
    // Two quotes with nothing between them are searched for as ordinary text.
    const bool isQuoted = search.size() > 2 && search.startsWith('"') && search.endsWith('"');
    if (isQuoted) return {"users.usertag = ? AND users.usertag != ''", search.mid(1).chopped(1)};
    return {"(contains(users.nickname, ?) OR contains(users.usertag, ?))", search, search};
}

}  // namespace

Sql selectListedUsers(const Context& context, const Viewer& viewer, const UserSelection& selection) {
    Sql query("SELECT");
    query.add(kUserSummaryColumns).add(", users.xbox_name, users.mojang_name, users.psn_name");
    // Seconds since the player was last active: 940 seen at 1000 gives 60. A time ahead of now
    // gives 0, not a negative number.
    query.add(", iif(users.status_badge, max(? - users.active_at, 0), 'Offline') AS status", context.now);
    // Without a viewer the bound value is false, which hides the flag.
    query.add(", users.flagged AND ? AS flagged", viewer && viewer->moderator);
    query.add(", EXISTS (SELECT 1 FROM follows WHERE follower_id = ? AND followed_id = users.id) AS following",
              idOf(viewer));
    query.add(selection.columns).add("FROM users").add(selection.joins);
    return query.add("WHERE").add(matching(selection.search));
}

QJsonObject listedUserRecord(const Row& row) {
    return {{"udid", row["udid"]},
            {"nickname", row["nickname"]},
            {"avatar", row["avatar"]},
            {"bios", row["bios"]},
            {"status", row["status"]},
            {"flagged", row.flag("flagged")},
            {"following", row.flag("following")},
            {"xboxUsername", row["xbox_name"]},
            {"mojangUsername", row["mojang_name"]},
            {"psnUsername", row["psn_name"]}};
}

}  // namespace tollundra::server
