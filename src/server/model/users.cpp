/*
 * Reads and writes the table users. The lookups all end in findUsers, which appends the caller's
 * condition to one SELECT; findUserWhere takes the first match, and the finders by udid, id and
 * usertag only supply conditions. The setters change the database alone, so a User already in
 * memory keeps its old values until it is looked up again.
 */
#include "server/model/users.h"

#include "server/failures.h"

namespace tollundra::server {

void requireModerator(const Viewer& viewer) {
    if (!viewer || !viewer->moderator) throw Refusal(Status::Forbidden, "not a moderator");
}

std::vector<User> findUsers(const Context& context, const Sql& condition) {
    Sql query("SELECT id, udid, nickname, usertag, avatar, bios, moderator FROM users WHERE");
    std::vector<User> users;
    for (const Row& row : context.db.rows(query.add(condition))) {
        // Filled by position, so the order here has to follow the members of User; two texts
        // swapped would still compile.
        users.push_back({row.integer("id"), row.text("udid"), row.text("nickname"), row.text("usertag"),
                         row.text("avatar"), row.text("bios"), row.flag("moderator")});
    }
    return users;
}

std::optional<User> findUserWhere(const Context& context, const Sql& condition) {
    // The limit goes last, after any ORDER BY in the condition, so the caller's order decides
    // which match is returned.
    std::vector<User> users = findUsers(context, Sql(condition).add("LIMIT 1"));
    return users.empty() ? std::nullopt : std::optional(std::move(users.front()));
}

std::optional<User> findUser(const Context& context, const QString& udid) {
    return findUserWhere(context, {"udid = ?", udid});
}

std::optional<User> findUserById(const Context& context, qint64 id) { return findUserWhere(context, {"id = ?", id}); }

std::optional<User> findUserByUsertag(const Context& context, const QString& usertag) {
    // Players without a usertag store '', so the second test keeps a search for "" from matching
    // one of them.
    return findUserWhere(context, {"usertag = ? AND usertag != ''", usertag});
}

User createUser(const Context& context, User user, const QString& device) {
    // nickname_key holds the case-folded name: "Bob" and "BOB" share the key "bob". setNickname
    // rewrites both columns to keep them in step.
    user.id = context.db.insert(
        "INSERT INTO users (udid, device, nickname, nickname_key, usertag, avatar, bios, moderator, created_at) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
        user.udid, device, user.nickname, user.nickname.toCaseFolded(), user.usertag, user.avatar, user.bios,
        user.moderator, context.now);
    return user;
}

void setNickname(const Context& context, const User& user, const QString& nickname) {
    context.db.run("UPDATE users SET nickname = ?, nickname_key = ? WHERE id = ?", nickname, nickname.toCaseFolded(),
                   user.id);
}

void setUsertag(const Context& context, const User& user, const QString& usertag) {
    context.db.run("UPDATE users SET usertag = ? WHERE id = ?", usertag, user.id);
}

void makeModerator(const Context& context, const User& user) {
    context.db.run("UPDATE users SET moderator = 1 WHERE id = ?", user.id);
}

QJsonObject userSummary(const User& user) {
    return {{"udid", user.udid}, {"nickname", user.nickname}, {"avatar", user.avatar}, {"bios", user.bios}};
}

}  // namespace tollundra::server
