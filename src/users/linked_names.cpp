/*
 * Sends the udid to the server and turns the JSON object that comes back into four names for the
 * caller's handler, each read from its own key.
 */
#include "users/linked_names.h"

#include "core/network/replies.h"

namespace tollundra::users {
namespace {

LinkedNames parseLinkedNames(const QJsonObject& names) {
    return {json::text(names["xbox"]), json::text(names["mojang"]), json::text(names["psn"]),
            json::text(names["gamecenter"])};
}

}  // namespace

void api::getLinkedUsernames(Owner owner, const QString& udid, OnReply<LinkedNames> done) {
    creator::ask(std::move(owner), {"getLinkedUsernames", {{"udid", udid}}}, reply::objectIfAny(parseLinkedNames),
                 reply::ifGiven(std::move(done)));
}

}  // namespace tollundra::users
