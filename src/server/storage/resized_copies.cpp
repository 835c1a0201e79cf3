#include "server/storage/resized_copies.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <map>
#include <mutex>

namespace tollundra::server {
namespace {

constexpr char kFolder[] = "resized";
constexpr qsizetype kMostCopies = 2000;
constexpr qint64 kMostCopyBytes = 256 << 20;
// Looking through the copies takes a look at each, so it is done only once this many have been kept since the last
// time, or this many bytes of them; the copies are then cut to the bounds less as much, so that they stay within them.
constexpr int kCopiesBetweenTrims = 50;
constexpr qint64 kBytesBetweenTrims = 16 << 20;

QString digestOf(const QString& text) {
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex().left(32));
}

// One file has one path, however it was reached.
QString pathOf(const Folder& folder, const QString& name) {
    return QDir::cleanPath(QFileInfo(folder.path(name)).absoluteFilePath());
}

// Whether a copy of `bytes` that has just been kept into `folder` is the one after which the copies are cut to their
// bounds: also the first copy of each folder that a process keeps, after what an earlier one left.
bool isTrimDue(const Folder& folder, qint64 bytes) {
    struct SinceTrim {
        int copies = kCopiesBetweenTrims - 1;
        qint64 bytes = 0;
    };
    static std::mutex mutex;
    static std::map<QString, SinceTrim> folders;
    const std::scoped_lock lock(mutex);
    SinceTrim& since = folders[folder.path(".")];
    since.bytes += bytes;
    if (++since.copies < kCopiesBetweenTrims && since.bytes < kBytesBetweenTrims) return false;
    since = {0, 0};
    return true;
}

}  // namespace

std::optional<CopiedPicture> CopiedPicture::of(const Folder& folder, const QString& name) {
    auto version = folder.version(name);
    if (!version) return std::nullopt;
    return CopiedPicture{pathOf(folder, name), *std::move(version)};
}

// Thrown away whenever the host likes, so never synced.
ResizedCopies::ResizedCopies(const Folder& pictures)
    : folder_(pictures.subfolder(kFolder).unsynced()), pictures_(pathOf(pictures, ".")) {}

QString ResizedCopies::keyOf(const QString& path) const { return digestOf(pictures_.relativeFilePath(path)); }

QString ResizedCopies::nameOf(const CopiedPicture& original, QSize size) const {
    return QString("%1/%2-%3x%4")
        .arg(keyOf(original.path), digestOf(original.version))
        .arg(size.width())
        .arg(size.height());
}

std::optional<QByteArray> ResizedCopies::find(const CopiedPicture& original, QSize size) const {
    auto copy = folder_.read(nameOf(original, size));
    // A power cut may leave an empty file behind.
    return copy && !copy->isEmpty() ? copy : std::nullopt;
}

void ResizedCopies::keep(const CopiedPicture& original, QSize size, const QByteArray& copy) const try {
    folder_.write(nameOf(original, size), copy);
    if (isTrimDue(folder_, copy.size())) {
        folder_.keepNewest(kMostCopies - kCopiesBetweenTrims, kMostCopyBytes - kBytesBetweenTrims);
    }
} catch (const std::exception& failure) {
    // The copy is only spared work, and is served all the same: a full disk would say so at every resize.
    static std::once_flag told;
    std::call_once(told, [&] { qWarning("resized copies are not kept: %s", failure.what()); });
}

void ResizedCopies::forget(const Folder& folder, const QStringList& names) const {
    for (const QString& name : names) folder_.subfolder(keyOf(pathOf(folder, name))).removeTree();
}

void removeWithResizedCopies(const Folder& folder, const QStringList& names, const Folder& pictures) {
    for (const QString& name : names) folder.remove(name);
    ResizedCopies(pictures).forget(folder, names);
}

void clearOutdatedCopies(const Folder& pictures) { pictures.subfolder(kFolder).removeAllBut({}); }

}  // namespace tollundra::server
