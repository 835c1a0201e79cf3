/*
 * Reads a user from JSON and gives none without a player id, unlike parseListedUser(), which also
 * accepts users who have no account.
 */
#include "core/records/user_summary.h"

#include "protocol/json.h"

namespace tollundra {

std::optional<UserSummary> parseUserSummary(const QJsonObject& object) {
    const auto udid = json::optionalText(object["udid"]);
    if (!udid) return std::nullopt;
    return UserSummary{.udid = *udid,
                       .nickname = json::text(object["nickname"]),
                       .avatar = json::text(object["avatar"]),
                       .bios = json::text(object["bios"]),
                       .usertag = json::text(object["usertag"])};
}

}  // namespace tollundra
