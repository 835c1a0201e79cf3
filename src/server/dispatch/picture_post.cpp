/*
 * Decides who may post a picture and how large it may be, from the host's settings and the
 * request's headers.
 */
#include "server/dispatch/picture_post.h"

#include "protocol/json.h"
#include "protocol/pictures.h"
#include "server/model/identity.h"

namespace tollundra::server {

User pictureSender(const Visit& visit) {
    const Request& request = visit.request;
    // The key is compared before the sender is looked up, so a request with a wrong one costs no
    // look-up.
    if (request.header("AUTHORIZE") != uploadKeyDigest(visit.content.settings().uploadKey)) {
        throw Refusal(Status::Forbidden, "wrong upload key");
    }
    const auto sender = identify(visit, request.header("USERID"), deviceHash(request.header("USERIDENTIFIER")));
    if (!sender) throw Refusal(Status::Forbidden, "not logged in");
    return *sender;
}

qsizetype sendableSize(const Content& content, PictureSending sending) {
    const QJsonObject& app = content.settings().app;
    qint64 most = json::integer(app["imageSizeLimit"], kDefaultImageSizeLimit);
    const auto lightEnough = json::optionalInteger(app["maxImageUploadSize"]);
    // With limits of 10 MB and 2 MB, AsPosted gives 2 MB and ToShrink 10 MB. A negative setting
    // ends as 0.
    if (sending == PictureSending::AsPosted && lightEnough) most = std::min(most, *lightEnough);
    return std::clamp<qint64>(most, 0, kPictureBodyLimit);
}

}  // namespace tollundra::server
