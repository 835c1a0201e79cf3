// Stands in for the image host through which the app shrinks oversized photos. Only the shrunk copy is kept.
#include <QCryptographicHash>
#include <QUuid>

#include "server/dispatch/subject.h"
#include "server/storage/images.h"

namespace tollundra::server {
namespace {

constexpr QSize kLargestCopy(1024, 1024);
// Anyone may post, and the app fetches its copy within seconds.
constexpr qsizetype kMostCopies = 50;

Folder copies(const Context& context) { return context.pictures.subfolder("imagehost").unsynced(); }

// A link does not give away the hash that deletes it.
QString idOf(const QString& deleteHash) {
    return QString::fromLatin1(QCryptographicHash::hash(deleteHash.toUtf8(), QCryptographicHash::Sha256).toHex());
}

QImage shrunk(QImage photo) {
    if (photo.size().boundedTo(kLargestCopy) != photo.size()) {
        const QSize size = photo.size().scaled(kLargestCopy, Qt::KeepAspectRatio).expandedTo({1, 1});
        photo = photo.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return photo.convertToFormat(QImage::Format_RGB32);
}

Reply upload(const Visit& visit) {
    const QByteArray copy = encodeImage(shrunk(decodeImage(visit.request.body)));
    const Folder folder = copies(visit);
    // Names begin with the time, so the oldest come first.
    for (QStringList kept = folder.names("*"); kept.size() >= kMostCopies;) folder.remove(kept.takeFirst());

    const QString deleteHash = QUuid::createUuid().toString(QUuid::Id128);
    const QString name = QString::number(visit.now) + '-' + idOf(deleteHash);
    // The app asks for the link's large thumbnail, by an "h" before the extension.
    folder.write(name + "h.jpg", copy);
    const QString link = visit.site + "imagehost/" + name + ".jpg";
    return QJsonObject{{"data", QJsonObject{{"link", link}, {"deletehash", deleteHash}}}};
}

Reply fetch(const Visit& visit) { return Reply::file(found(copies(visit).read(visit.rest), "picture")); }

Reply remove(const Visit& visit) {
    const Folder folder = copies(visit);
    for (const QString& name : folder.names("*-" + idOf(visit.rest) + "h.jpg")) folder.remove(name);
    return {};
}

}  // namespace

Subject imageHostSubject() {
    return {.routes = {
                {Method::Post, "imagehost/3/upload", upload, kPictureBodyLimit},
                {Method::Get, "imagehost/*", fetch},
                {Method::Delete, "imagehost/3/image/*", remove},
            }};
}

}  // namespace tollundra::server
