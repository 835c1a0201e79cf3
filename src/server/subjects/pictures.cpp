// The pictures of uploads, and the proxy that resizes any picture of this site.
#include <QUrl>

#include "protocol/constants.h"
#include "server/dispatch/later.h"
#include "server/model/upload_pictures.h"
#include "server/storage/images.h"

namespace tollundra::server {
namespace {

constexpr int kLongestResizedSide = 2048;

Reply uploadPicture(const Visit& visit) { return Reply::file(found(readUploadPicture(visit, visit.rest), "picture")); }

int side(const Visit& visit, const QString& key) {
    const double pixels = visit.request.query.value(key).toDouble();
    if (pixels >= 1 && pixels <= kLongestResizedSide) return qRound(pixels);
    throw Refusal(Status::BadRequest, key + " is out of range");
}

// No other host is ever contacted: the address only names a path here.
Reply resize(const Visit& visit) {
    const QSize size(side(visit, "resize_w"), side(visit, "resize_h"));
    const QUrl url(visit.request.query.value("url"));
    if (url.authority() != QUrl(visit.site).authority()) throw Refusal(Status::BadRequest, "url must lie on this site");

    const QByteArray original = visit.get(normalizedPath(url.path(QUrl::FullyEncoded))).body;
    // The app knows a skin by its size, and enlarges it by itself.
    if (isSkinSize(pictureShape(original).size)) return Reply::file(original);

    const PictureCopies copies(visit.pictures);
    if (auto copy = copies.find(original, size)) return Reply::file(*std::move(copy));
    return computeLater([copies, original, size] {
        QByteArray copy = encodeImage(cropToFill(decodeImage(original, size), size));
        copies.keep(original, size, copy);
        return Reply::file(std::move(copy));
    });
}

}  // namespace

Subject picturesSubject() {
    return {.routes = {
                {Method::Get, "tollundra/user_uploads/*", uploadPicture},
                {Method::Get, kResizeProxyPath, resize},
            }};
}

}  // namespace tollundra::server
