// Each player's lists of blocked and ignored players. The app sends what has changed, never a list to replace them.
#include "server/dispatch/subject.h"

namespace tollundra::server {
namespace {

constexpr int kMostFound = 50;
// The column names become the keys of the reply, so renaming one changes what the app receives.
// The id is written with its table because blocks and ignores have an id too.
constexpr char kListedUser[] = "SELECT users.id, udid, nickname, avatar";

Reply fetchBlockedUsers(const Call& call) {
    return jsonArray(call.db.rows(
        Sql(kListedUser).add("FROM blocks JOIN users ON users.id = blocked_id WHERE user_id = ? ORDER BY blocks.id"),
        call.user().id));
}

// The scope goes out as "type", the same key from which ignoreUsers() reads it.
Reply fetchIgnoredUsers(const Call& call) {
    return jsonArray(call.db.rows(Sql(kListedUser)
                                      .add(", scope AS type FROM ignores JOIN users ON users.id = ignored_id")
                                      .add("WHERE user_id = ? ORDER BY ignores.id"),
                                  call.user().id));
}

// The shortest names come first, so that the cap never hides the one that was typed in full. Nobody restricts
// themself, so the caller is not found.
Reply findUsersToRestrict(const Call& call) {
    const QString text = call.params.text("searchString");
    // The text is bound twice, once for each name it is looked for in; the caller's id and the cap
    // follow in the order of their question marks.
    return jsonArray(
        call.db.rows(Sql(kListedUser)
                         .add("FROM users WHERE (contains(nickname, ?) OR contains(usertag, ?)) AND id != ?")
                         .add("ORDER BY length(nickname), nickname_key LIMIT ?"),
                     text, text, call.user().id, kMostFound));
}

User targetOf(const Call& call, const Params& entry) { return found(findUser(call, entry.text("udid")), "player"); }

// A player who blocked themself could not comment on their own uploads, and one who ignored themself would not see
// them.
void refuseAsTarget(const Call& call, const User& target) {
    // Called only when a restriction is added or updated. Removing one skips these checks, so a
    // player who has since become a moderator can still be unblocked.
    if (target.id == call.user().id) throw Refusal(Status::BadRequest, "players cannot restrict themselves");
    if (target.moderator) throw Refusal(Status::Forbidden, "the player is a moderator");
}

Reply blockUsers(const Call& call) {
    for (const auto& value : call.params.array("blockedusers")) {
        const Params entry(value.toObject());
        // "blockedfrombefore" marks an entry that has not changed: its player is looked up, but
        // nothing is written.
        const QString status = entry.oneOf("type", {"blocked", "blockedfrombefore", "unblocked"});
        const User target = targetOf(call, entry);
        if (status == "blocked") {
            refuseAsTarget(call, target);
            // A pair that conflicts with a stored row leaves that row alone, so a block sent twice
            // is no error and keeps its place in the list.
            call.db.run("INSERT OR IGNORE INTO blocks (user_id, blocked_id) VALUES (?, ?)", call.user().id, target.id);
        } else if (status == "unblocked") {
            call.db.run("DELETE FROM blocks WHERE user_id = ? AND blocked_id = ?", call.user().id, target.id);
        }
    }
    return "Updated";
}

Reply ignoreUsers(const Call& call) {
    const qint64 userId = call.user().id;
    for (const auto& value : call.params.array("ignoredusers")) {
        const Params entry(value.toObject());
        const QString status = entry.oneOf("status", {"ignored", "ignoredfrombefore", "updateignored", "unignored"});
        const User target = targetOf(call, entry);
        // "ignored" and "updateignored" take the same path below, so an update also works when no
        // row exists yet, and "ignored" may change the scope of an existing one.
        // "ignoredfrombefore" writes nothing.
        if (status == "unignored") {
            call.db.run("DELETE FROM ignores WHERE user_id = ? AND ignored_id = ?", userId, target.id);
        } else if (status != "ignoredfrombefore") {
            refuseAsTarget(call, target);
            // On a conflict the row stays and only its scope changes, so it keeps its id and with
            // it its place in fetchIgnoredUsers(). The scope is read only here, so entries with
            // the other statuses need no "type".
            call.db.run(
                "INSERT INTO ignores (user_id, ignored_id, scope) VALUES (?, ?, ?) "
                "ON CONFLICT DO UPDATE SET scope = excluded.scope",
                userId, target.id, entry.oneOf("type", {"all", "comments", "uploads"}));
        }
    }
    return "Updated";
}

}  // namespace

// The three that list players are marked as reads; the two that take the app's changes write and
// are not.
Subject blockingSubject() {
    return {.actions = {
                {"fetch_blocked_users", Access::Player, fetchBlockedUsers, Kind::Read},
                {"fetch_ignored_users", Access::Player, fetchIgnoredUsers, Kind::Read},
                {"get_users_to_block_or_ignore", Access::Player, findUsersToRestrict, Kind::Read},
                {"blockusers", Access::Player, blockUsers},
                {"ignoreusers", Access::Player, ignoreUsers},
            }};
}

}  // namespace tollundra::server
