// Players: finding them, registering them, and how other players see them.
#pragma once

#include "server/storage/context.h"

namespace tollundra::server {

struct User {
    qint64 id = 0;
    QString udid;
    QString nickname;
    // "" when the player has none.
    QString usertag;
    QString avatar;
    QString bios;
    bool moderator = false;
};

// Who is looking; empty when nobody is logged in.
using Viewer = std::optional<User>;

// 0, which no row has, for nobody.
inline qint64 idOf(const Viewer& viewer) { return viewer ? viewer->id : 0; }

// Refuses anybody else with 403.
void requireModerator(const Viewer& viewer);

// `condition` follows a WHERE on the table users, and may end in an ORDER BY.
std::vector<User> findUsers(const Context& context, const Sql& condition);
std::optional<User> findUserWhere(const Context& context, const Sql& condition);

std::optional<User> findUser(const Context& context, const QString& udid);
std::optional<User> findUserById(const Context& context, qint64 id);
std::optional<User> findUserByUsertag(const Context& context, const QString& usertag);

// Stores `user`, tied to `device`, and returns it with its id. The names are the caller's to check first.
User createUser(const Context& context, User user, const QString& device);

void setNickname(const Context& context, const User& user, const QString& nickname);
void setUsertag(const Context& context, const User& user, const QString& usertag);
void makeModerator(const Context& context, const User& user);

// {udid, nickname, avatar, bios}
QJsonObject userSummary(const User& user);

// The columns whose Row::json() is a summary.
inline constexpr char kUserSummaryColumns[] = "users.udid, users.nickname, users.avatar, users.bios";

}  // namespace tollundra::server
