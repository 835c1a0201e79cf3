// Players as the lists of followers, followings and search results show them.
//
//     Sql query = selectListedUsers(call, call.caller, {.search = text}).add("ORDER BY users.nickname_key");
//     const QJsonArray users = jsonArray(fetchPage(call.db, query, paging).rows, listedUserRecord);
#pragma once

#include "server/model/users.h"

namespace tollundra::server {

struct UserSelection {
    // Only those whose nickname or usertag holds this text, in any letter case. In double quotes it is a whole usertag.
    QString search;
    // Further tables beside `users`, and further columns, each after a comma.
    Sql joins;
    Sql columns;
};

// The query ends in its WHERE clause, to be continued with AND or ORDER BY.
Sql selectListedUsers(const Context& context, const Viewer& viewer, const UserSelection& selection = {});

// The app's record for a row of selectListedUsers. Only moderators learn who is flagged.
QJsonObject listedUserRecord(const Row& row);

}  // namespace tollundra::server
