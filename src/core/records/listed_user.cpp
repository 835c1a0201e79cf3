/*
 * Reads one row of a user list from JSON into a ListedUser; a row without a player id still gives
 * a record.
 */
#include "core/records/listed_user.h"

#include "protocol/json.h"

namespace tollundra {

ListedUser parseListedUser(const QJsonObject& object) {
    // The values are matched to the members by position, so their order must follow the
    // declaration.
    return {{.udid = json::text(object["udid"]),
             .nickname = json::text(object["nickname"]),
             .avatar = json::text(object["avatar"]),
             .bios = json::text(object["bios"])},
            json::optionalNumber(object["status"]),
            json::flag(object["flagged"]),
            followStateOf(json::flag(object["following"])),
            json::text(object["xboxUsername"]),
            json::text(object["mojangUsername"]),
            json::text(object["psnUsername"]),
            json::text(object["notice"]),
            json::text(object["nickWhenFlagged"])};
}

}  // namespace tollundra
