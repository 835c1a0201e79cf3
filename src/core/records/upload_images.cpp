/*
 * Builds the addresses of an upload's pictures on the site and the names of their cached copies.
 * Apart from uncached(), the public functions differ only in the subfolder, number or label that
 * they pass to siteUrl() or cacheFile().
 */
#include "core/records/upload_images.h"

#include "core/edition.h"
#include "platform/time/timers.h"
#include "protocol/escaping.h"

namespace tollundra {
namespace {

QString siteUrl(const UploadRecord& upload, const QString& subFolder, const QString& number) {
    QString url = creator::getSite() + "tollundra/user_uploads/";
    // A date that begins YYYY-MM-DD gives the two folders YYYY and MM-DD.
    for (const QString& folder : {upload.platform, upload.version, upload.date.left(4), upload.date.mid(5, 5)}) {
        url += urlEscape(folder) + '/';
    }
    return url + subFolder + urlEscape(upload.filename) + number + ".jpg";
}

// For upload 7, picture 1 is kept in 7-1.jpg and 7-1-fullsize.jpg, the thumbnail in
// 7-thumbnail.jpg and a video still in 7-video1.jpg, so none overwrites another.
File cacheFile(const UploadRecord& upload, const QString& picture, ImageSize size) {
    return File::temporary(QString::number(upload.id) + '-' + picture +
                           (size == ImageSize::Full ? "-fullsize.jpg" : ".jpg"));
}

}  // namespace

QString imageUrl(const UploadRecord& upload, int number) { return siteUrl(upload, {}, QString::number(number)); }

QString thumbnailUrl(const UploadRecord& upload) { return siteUrl(upload, "thumbnails/", {}); }

QString videoStillUrl(const UploadRecord& upload, int number) {
    return siteUrl(upload, "videos/", QString::number(number));
}

// The address must not have a query yet, as the "?" starts one.
QString uncached(const QString& url) { return url + "?a=" + QString::number(unixTime()); }

File imageFile(const UploadRecord& upload, int number, ImageSize size) {
    return cacheFile(upload, QString::number(number), size);
}

File thumbnailFile(const UploadRecord& upload) { return cacheFile(upload, "thumbnail", ImageSize::Shown); }

File videoStillFile(const UploadRecord& upload, int number, ImageSize size) {
    return cacheFile(upload, "video" + QString::number(number), size);
}

}  // namespace tollundra
