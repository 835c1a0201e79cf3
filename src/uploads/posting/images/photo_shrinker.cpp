/*
 * Uploads a photo to the image host, downloads the host's large thumbnail over the same file and
 * then deletes the picture from the host. shrink() and fetchCopy() are the two halves of that
 * chain, and a failure in either ends in giveUp(). One notice is shown at a time, replaced at each
 * stage and taken down before the outcome is reported.
 */
#include "uploads/posting/images/photo_shrinker.h"

#include "core/core.h"
#include "platform/device/build_settings.h"
#include "platform/net/address.h"
#include "platform/net/http.h"
#include "protocol/escaping.h"
#include "protocol/json.h"

namespace tollundra::uploads {
namespace {

HttpRequest hostRequest(HttpMethod method, const QString& path, QByteArray body = {}) {
    return {.url = buildSettings().imageHostRoot + path,
            .method = method,
            .headers = {{"Content-Type", "application/x-www-form-urlencoded"},
                        {"Authorization", "Client-ID " + buildSettings().imageHostClientId}},
            .body = std::move(body)};
}

// The host's large thumbnail of a picture has an "h" before the extension.
QString largeThumbnailOf(QString link) { return link.insert(link.size() - 4, 'h'); }

}  // namespace

void PhotoShrinker::shrink(const File& photo, Callback<void()> onShrunk) {
    announce("Image too big. Optimizing..");
    const HttpRequest upload = hostRequest(HttpMethod::Post, "3/upload", photo.read().value_or(QByteArray()));
    sendRequest(*this, upload, [this, photo, onShrunk = std::move(onShrunk)](const HttpReply& reply) {
        const QJsonValue data = json::parseObject(reply.body).value_or(QJsonObject()).value("data");
        const QString link = json::text(data["link"]);
        const QString deleteHash = json::text(data["deletehash"]);
        // The delete hash is required as much as the link, since without it the picture could not
        // be taken off the host afterwards.
        if (!reply.isOk() || !isWebAddress(link) || deleteHash.isEmpty()) return giveUp(photo);
        fetchCopy(link, deleteHash, photo, onShrunk);
    });
}

void PhotoShrinker::fetchCopy(const QString& link, const QString& deleteHash, const File& photo,
                              Callback<void()> onShrunk) {
    announce("Fetching results..");
    // Bound to this object, unlike the download below, whose own callback captures no `this`.
    const Callback<void(bool)> finish(*this, [this, photo, onShrunk = std::move(onShrunk)](bool succeeded) {
        notice_.reset();
        succeeded ? onShrunk() : giveUp(photo);
    });
    // The photo is taken off the host even when the window has gone meanwhile.
    const Owner app = Core::current().lifetime;
    // A link that ends in "abc.jpg" is fetched as "abch.jpg", which relies on an extension of
    // three letters.
    download(app, largeThumbnailOf(link), photo, [app, finish, deleteHash](bool succeeded) {
        finish(succeeded);
        // Sent only now, as the thumbnail has to stay on the host until the download has ended,
        // and sent after a failed download too.
        sendRequest(app, hostRequest(HttpMethod::Delete, "3/image/" + urlEscape(deleteHash)));
    });
}

void PhotoShrinker::giveUp(const File& photo) {
    notice_.reset();
    photo.remove();
    creator::showAlert("Oops!",
                       "Seems like there was a small connection error when trying to optimize the image, if this error "
                       "is consistent double check your connection or try again in a few minutes.");
}

void PhotoShrinker::announce(const QString& message) {
    // Reset first, because the assignment alone would create the new notice while the old one
    // still stands.
    notice_.reset();
    notice_ = creator::showProgress({}, message, ActivityIndicator::Hidden);
}

}  // namespace tollundra::uploads
