// Where a player's names on outside game services are kept.
#pragma once

#include "server/storage/sql.h"

namespace tollundra::server {

// The column of `users` for "xbox", "mojang" or "psn", in any letter case.
inline Sql linkedNameColumn(const QString& service) {
    if (service.toLower() == "xbox") return "xbox_name";
    if (service.toLower() == "mojang") return "mojang_name";
    return "psn_name";
}

}  // namespace tollundra::server
