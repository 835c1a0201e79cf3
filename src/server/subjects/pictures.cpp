// The pictures of uploads, and the proxy that resizes any picture of this site.
#include <QUrl>

#include "protocol/constants.h"
#include "server/dispatch/later.h"
#include "server/model/upload_pictures.h"
#include "server/storage/images.h"

namespace tollundra::server {
namespace {

constexpr int kLongestResizedSide = 2048;

PictureSource uploadPicture(const Visit& visit) { return PictureFile{visit.pictures, uploadPictureFile(visit.rest)}; }

int side(const Visit& visit, const QString& key) {
    const double pixels = visit.request.query.value(key).toDouble();
    if (pixels >= 1 && pixels <= kLongestResizedSide) return qRound(pixels);
    throw Refusal(Status::BadRequest, key + " is out of range");
}

// A file's copy is made once, and then found without reading the file; a painted picture is painted again.
Reply resized(const PictureSource& source, const ResizedCopies& copies, QSize size) {
    if (const auto* paint = std::get_if<PicturePainter>(&source)) {
        return computeLater([paint = *paint, size] {
            return Reply::file(encodeImage(cropToFill(paint().convertToFormat(QImage::Format_RGB32), size)));
        });
    }
    const PictureFile file = std::get<PictureFile>(source);
    const CopiedPicture original = found(CopiedPicture::of(file.folder, file.name), "picture");
    if (auto copy = copies.find(original, size)) return Reply::file(*std::move(copy));
    // The app knows a skin by its size, and enlarges it by itself. Since no skin has a copy, only the header of a
    // picture without one is read here.
    if (isSkinSize(headerSize(file.folder.path(file.name)))) {
        return Reply::file(found(file.folder.read(file.name), "picture"));
    }
    return computeLater([file, copies, original, size] {
        const QByteArray bytes = found(file.folder.read(file.name), "picture");
        QByteArray copy = encodeImage(cropToFill(decodeImage(bytes, size), size));
        copies.keep(original, size, copy);
        return Reply::file(std::move(copy));
    });
}

// No other host is ever contacted: the address only names a path here.
Reply resize(const Visit& visit) {
    const QSize size(side(visit, "resize_w"), side(visit, "resize_h"));
    const QUrl url(visit.request.query.value("url"));
    if (url.authority() != QUrl(visit.site).authority()) throw Refusal(Status::BadRequest, "url must lie on this site");
    return resized(visit.pictureAt(normalizedPath(url.path(QUrl::FullyEncoded))), ResizedCopies(visit.pictures), size);
}

}  // namespace

Subject picturesSubject() {
    return {.routes = {
                {.method = Method::Get, .pattern = "tollundra/user_uploads/*", .picture = uploadPicture},
                {Method::Get, kResizeProxyPath, resize},
            }};
}

}  // namespace tollundra::server
