/*
 * Posts a picture file as the raw request body and reduces the HTTP reply to its body or nothing.
 * It calls sendRequest() directly, so there is no check of the session.
 */
#include "core/network/picture_post.h"

#include "core/globals.h"
#include "platform/device/device_facts.h"
#include "protocol/pictures.h"

namespace tollundra {
namespace {

constexpr int kCreated = 201;

}  // namespace

void postPicture(const Owner& owner, const PicturePost& post, std::function<void(std::optional<QByteArray>)> onDone) {
    HttpRequest request{.url = post.url,
                        .method = HttpMethod::Post,
                        .headers = {{"USERIDENTIFIER", deviceFacts().identifier},
                                    {"USERID", globals().udid},
                                    {"AUTHORIZE", uploadKeyDigest(post.key)},
                                    {"Content-Type", "image/jpeg"},
                                    {"filename", post.file.name()}},
                        .body = post.file.read().value_or(QByteArray())};
    // Goes in last: a caller's header replaces one of the same name above.
    request.headers.insert(post.headers);
    sendRequest(owner, request, [onDone = std::move(onDone)](const HttpReply& reply) {
        // A reply of 201 counts as a success too. An empty body on success is still a value,
        // distinct from the nothing of a failure.
        onDone(reply.isOk() || reply.status == kCreated ? std::optional(reply.body) : std::nullopt);
    });
}

}  // namespace tollundra
