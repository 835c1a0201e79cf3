// Stands in for the image host through which the app shrinks oversized photos. Only the shrunk photo is kept.
#include <QCryptographicHash>
#include <QUuid>

#include "server/dispatch/later.h"
#include "server/dispatch/picture_post.h"
#include "server/storage/images.h"
#include "server/storage/resized_copies.h"

namespace tollundra::server {
namespace {

constexpr QSize kLargestPhoto(1024, 1024);
// Anyone may post, and the app fetches its photo within seconds.
constexpr qsizetype kMostPhotos = 50;

// The app fetches one within seconds of its making, so they are never synced.
Folder shrunkPhotos(const Context& context) { return context.pictures.subfolder("imagehost").unsynced(); }

// A link does not give away the hash that deletes it.
QString idOf(const QString& deleteHash) {
    return QString::fromLatin1(QCryptographicHash::hash(deleteHash.toUtf8(), QCryptographicHash::Sha256).toHex());
}

// The photo is shrunk on the workers.
Reply upload(const Visit& visit) {
    const QString deleteHash = QUuid::createUuid().toString(QUuid::Id128);
    const QString name = QString::number(visit.now) + '-' + idOf(deleteHash);
    const QString link = visit.site + "imagehost/" + name + ".jpg";
    return computeLater(
        [folder = shrunkPhotos(visit), pictures = visit.pictures, name, link, deleteHash, bytes = visit.request.body] {
            const QImage shrunk = decodeImage(bytes, kLargestPhoto, Qt::KeepAspectRatio);
            // The app asks for the link's large thumbnail, by an "h" before the extension.
            folder.write(name + "h.jpg", encodeImage(shrunk.convertToFormat(QImage::Format_RGB32)));
            ResizedCopies(pictures).forget(folder, folder.keepNewest(kMostPhotos, std::numeric_limits<qint64>::max()));
            return Reply(QJsonObject{{"data", QJsonObject{{"link", link}, {"deletehash", deleteHash}}}});
        });
}

PictureSource fetched(const Visit& visit) { return PictureFile{shrunkPhotos(visit), visit.rest}; }

Reply remove(const Visit& visit) {
    const Folder folder = shrunkPhotos(visit);
    removeWithResizedCopies(folder, folder.names("*-" + idOf(visit.rest) + "h.jpg"), visit.pictures);
    return {};
}

}  // namespace

Subject imageHostSubject() {
    return {.routes = {
                // Only files are written.
                {Method::Post, "imagehost/3/upload", upload,
                 [](const Content& content) { return sendableSize(content, PictureSending::ToShrink); }, Kind::Read},
                {.method = Method::Get, .pattern = "imagehost/*", .picture = fetched},
                {Method::Delete, "imagehost/3/image/*", remove},
            }};
}

}  // namespace tollundra::server
