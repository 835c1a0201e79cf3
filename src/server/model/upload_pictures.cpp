/*
 * File names are built from the upload's `filename` alone, which lets storing, removing and
 * clearing agree without keeping paths in the database. The slow image work happens in `prepare`,
 * before anything is written; storing then writes the bytes and decides whether the prepared
 * thumbnail becomes that of the upload.
 */
#include "server/model/upload_pictures.h"

#include "server/storage/images.h"

namespace tollundra::server {
namespace {

// Three pixels to each unit of a list row's slot.
constexpr QSize kThumbnailSize(402, 222);
// A portrait is also the first slide of its upload, as wide as the screen.
constexpr QSize kPortraitSize = 2 * kThumbnailSize;

// With the filename "abc", picture 2 is "abc2.jpg" and the thumbnail "thumbnails/abc.jpg".
QString pictureName(const Upload& upload, int number) { return upload.filename + QString::number(number) + ".jpg"; }
QString thumbnailName(const Upload& upload) { return "thumbnails/" + upload.filename + ".jpg"; }

}  // namespace

UploadPicture UploadPicture::prepare(const QByteArray& bytes) {
    // Size alone decides here, whatever the upload's category, which is not known yet;
    // `storeUploadPicture` checks that.
    if (isSkinSize(pictureShape(bytes).size)) {
        return {bytes, encodeImage(skinPortrait(decodeImage(bytes), kPortraitSize)), true};
    }
    return {bytes, encodeImage(cropToFill(decodeImage(bytes, kThumbnailSize), kThumbnailSize))};
}

void storeUploadPicture(const Context& context, const Upload& upload, int number, const UploadPicture& picture) {
    context.write(context.pictures, pictureName(upload, number), picture.bytes);
    // The pictures arrive in any order.
    const QString thumbnail = thumbnailName(upload);
    const bool isPortrait = picture.isSkin && upload.place.category == kSkinsSection;
    // A portrait always takes the thumbnail's place, and picture 1 only an empty one. So if a skin
    // arrives as picture 2, its portrait replaces the thumbnail of picture 1, and stays if picture
    // 1 comes later.
    if (isPortrait || (number == 1 && !context.pictures.read(thumbnail))) {
        context.write(context.pictures, thumbnail, picture.thumbnail);
    }
}

void removeUploadPictures(const Context& context, const std::vector<Upload>& uploads) {
    QStringList names;
    for (const Upload& upload : uploads) {
        for (int number = 1; number <= upload.pictures; ++number) names.append(pictureName(upload, number));
        names.append(thumbnailName(upload));
    }
    context.removePictures(names);
}

void clearStrayUploadPictures(const Context& context) {
    QSet<QString> pictures;
    QSet<QString> thumbnails;
    // Uploads marked as deleted are left out, so whatever files they still have are cleared too.
    const Sql arrived(
        "SELECT filename, number FROM upload_pictures JOIN uploads ON uploads.id = upload_id "
        "WHERE status != 'deleted'");
    for (const Row& row : context.db.rows(arrived)) {
        // The naming functions read nothing but `filename`, so the other fields can stay empty.
        const Upload upload{.filename = row.text("filename")};
        pictures.insert(pictureName(upload, static_cast<int>(row.integer("number"))));
        // Thumbnails are swept within their own folder, so they are kept without its name.
        thumbnails.insert(thumbnailName(upload).section('/', -1));
    }
    context.pictures.removeAllBut(pictures);
    context.pictures.subfolder("thumbnails").removeAllBut(thumbnails);
}

QString uploadPictureFile(const QString& path) {
    // Keeps the folder only if it is one of these two: "x/thumbnails/abc.jpg" gives
    // "thumbnails/abc.jpg", while "x/y/abc1.jpg" gives "abc1.jpg".
    const QString folder = path.section('/', -2, -2);
    const bool isInOwnFolder = folder == "thumbnails" || folder == "videos";
    return path.section('/', isInOwnFolder ? -2 : -1);
}

}  // namespace tollundra::server
