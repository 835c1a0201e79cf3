#include "server/storage/picture_copies.h"

#include <QCryptographicHash>
#include <mutex>

namespace tollundra::server {
namespace {

constexpr qsizetype kMostCopies = 2000;
constexpr qint64 kMostCopyBytes = 256 << 20;

QString digestOf(const QByteArray& original) {
    return QString::fromLatin1(QCryptographicHash::hash(original, QCryptographicHash::Sha256).toHex().left(32));
}

QString nameOf(const QByteArray& original, QSize size) {
    return QString("%1-%2x%3").arg(digestOf(original)).arg(size.width()).arg(size.height());
}

}  // namespace

// Thrown away whenever the host likes, so never synced.
PictureCopies::PictureCopies(const Folder& pictures) : folder_(pictures.subfolder("resized").unsynced()) {}

std::optional<QByteArray> PictureCopies::find(const QByteArray& original, QSize size) const {
    auto copy = folder_.read(nameOf(original, size));
    // A power cut may leave an empty file behind.
    return copy && !copy->isEmpty() ? copy : std::nullopt;
}

void PictureCopies::keep(const QByteArray& original, QSize size, const QByteArray& copy) const try {
    folder_.write(nameOf(original, size), copy);
    folder_.keepNewest(kMostCopies, kMostCopyBytes);
} catch (const std::exception& failure) {
    // The copy is only spared work, and is served all the same: a full disk would say so at every resize.
    static std::once_flag told;
    std::call_once(told, [&] { qWarning("resized copies are not kept: %s", failure.what()); });
}

void PictureCopies::forget(const QByteArray& original) const {
    for (const QString& name : folder_.names(digestOf(original) + "-*")) folder_.remove(name);
}

void removeWithCopies(const Folder& folder, const QString& name, const Folder& pictures) {
    if (const auto original = folder.read(name)) PictureCopies(pictures).forget(*original);
    folder.remove(name);
}

}  // namespace tollundra::server
