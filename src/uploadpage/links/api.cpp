/*
 * Asks the app's server for upload names, nicknames and users, and the video service for titles.
 * The first three go through creator::ask() with a reader for the reply; getVideoTitle() sends its
 * own request because it must read the body of a failed reply.
 */
#include "uploadpage/links/api.h"

#include "core/network/replies.h"
#include "core/network/shared_upload.h"
#include "core/records/video_feed.h"
#include "core/text/html.h"
#include "platform/net/http.h"

namespace tollundra::uploadpage::api {
namespace {

// All three marks must be present, so other errors of the service are not taken for a wrong id.
bool isInvalidIdError(const QByteArray& body) {
    return body.contains("GData") && body.contains("InvalidRequestUriException") && body.contains("Invalid id");
}

}  // namespace

void getUploadNameById(Owner owner, const QString& id, OnReply<QString> done) {
    creator::ask(std::move(owner), {"get_upload_name_by_id", {{"id", id}}}, reply::text, std::move(done));
}

void getNicknameByUsertag(Owner owner, const QString& usertag, OnReply<QString> done) {
    creator::ask(std::move(owner), {"getNicknameByUsertag", {{"usertag", usertag}}}, reply::text, std::move(done));
}

void getUserByUsertag(Owner owner, const QString& usertag, OnReply<std::vector<UserSummary>> done, OnFailure failed) {
    // An unreadable reply becomes an empty list and reaches `done`, not `failed`, so callers must
    // handle a list with no user.
    creator::ask(std::move(owner), {"getUserByUsertag", {{"usertag", usertag}}}, reply::listOrEmpty(parseUserSummary),
                 std::move(done), std::move(failed));
}

// The request layer keeps the body of a failure to itself, and here the body tells which failure it is.
void getVideoTitle(const Owner& owner, const QString& id, OnReply<QString> done, std::function<void()> onInvalidId) {
    const auto read = [done = std::move(done), onInvalidId = std::move(onInvalidId)](const HttpReply& reply) {
        if (!reply.isOk()) {
            if (isInvalidIdError(reply.body)) onInvalidId();
        } else if (const auto feed = assembleVideo::convert(reply.body)) {
            done(creator::html_decode(json::text((*feed)["entry"]["title"]["$t"])));
        }
    };
    sendRequest(owner, {.url = videoFeedAddress(id)}, read);
}

}  // namespace tollundra::uploadpage::api
