#include "users/linked_names.h"

#include "protocol/json.h"

namespace tollundra::users {

void api::getLinkedUsernames(Owner owner, const QString& udid, OnReply<LinkedNames> done) {
    const auto accept = [done = std::move(done)](const QByteArray& body) {
        if (const auto names = json::parseObject(body)) {
            done({json::text(names->value("xbox")), json::text(names->value("mojang")), json::text(names->value("psn")),
                  json::text(names->value("gamecenter"))});
        }
        return true;
    };
    creator::network_request(std::move(owner), {"getLinkedUsernames", {{"udid", udid}}}, accept);
}

}  // namespace tollundra::users
