#include "server/dispatch/picture_post.h"

#include "protocol/pictures.h"
#include "server/model/identity.h"

namespace tollundra::server {

User pictureSender(const Visit& visit) {
    const Request& request = visit.request;
    if (request.header("AUTHORIZE") != uploadKeyDigest(visit.content.settings().uploadKey)) {
        throw Refusal(Status::Forbidden, "wrong upload key");
    }
    const auto sender = identify(visit, request.header("USERID"), deviceHash(request.header("USERIDENTIFIER")));
    if (!sender) throw Refusal(Status::Forbidden, "not logged in");
    return *sender;
}

}  // namespace tollundra::server
