#include "server/storage/folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <algorithm>
#include <cstring>
#include <vector>

#include "server/failures.h"

namespace tollundra::server {
namespace {

// A rename is durable only once its folder is: without this, a power cut could lose a picture whose row was committed.
bool syncFolder(const QByteArray& folder) {
    const int descriptor = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return false;
    const bool synced = ::fsync(descriptor) == 0;
    ::close(descriptor);
    return synced;
}

bool writeAll(int descriptor, const QByteArray& bytes) {
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t count = ::write(descriptor, bytes.constData() + done, bytes.size() - done);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) {
            if (count == 0) errno = ENOSPC;
            return false;
        }
        done += count;
    }
    return true;
}

// What a write is made in until it is whole: hidden, beside its file, with six letters of mkostemp's making.
QString partOf(const QString& name) { return '.' + name + ".XXXXXX"; }
bool isPart(const QString& name) {
    static const QRegularExpression kPart(QRegularExpression::anchoredPattern(R"(\..+\.[A-Za-z0-9]{6})"));
    return kPart.match(name).hasMatch();
}

// Into a hidden file beside the target, which is then renamed over it. Returns 0 or the failure's errno.
int replaceWhole(const QString& target, const QByteArray& bytes, Durability durability) {
    const QByteArray path = QFile::encodeName(target);
    const QFileInfo info(target);
    const QByteArray folder = QFile::encodeName(info.path());
    QByteArray part = folder + '/' + QFile::encodeName(partOf(info.fileName()));
    const int descriptor = ::mkostemp(part.data(), O_CLOEXEC);
    if (descriptor < 0) return errno;
    auto removePart = qScopeGuard([&] { ::unlink(part.constData()); });

    // As a replaced file was, else as a new file usually is.
    struct stat old {};
    constexpr mode_t kNewMode = 0644;
    ::fchmod(descriptor, ::stat(path.constData(), &old) == 0 ? old.st_mode & 07777 : kNewMode);
    const bool isWritten =
        writeAll(descriptor, bytes) && (durability == Durability::Unsynced || ::fsync(descriptor) == 0);
    int error = isWritten ? 0 : errno;
    if (::close(descriptor) != 0 && error == 0) error = errno;
    if (error != 0) return error;

    if (::rename(part.constData(), path.constData()) != 0) return errno;
    removePart.dismiss();
    if (durability == Durability::Synced && !syncFolder(folder)) return errno;
    return 0;
}

}  // namespace

QString Folder::path(const QString& name) const {
    if (name.contains(QChar::Null) || name.split('/').contains("..")) throw Refusal(Status::BadRequest, "bad path");
    return root_ + '/' + name;
}

QStringList Folder::names(const QString& pattern) const { return QDir(root_).entryList({pattern}, QDir::Files); }

bool Folder::exists(const QString& name) const { return QFile::exists(path(name)); }

std::optional<QByteArray> Folder::read(const QString& name) const {
    QFile file(path(name));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
}

std::optional<QString> Folder::version(const QString& name) const {
    struct stat file {};
    if (::stat(QFile::encodeName(path(name)).constData(), &file) != 0 || !S_ISREG(file.st_mode)) return std::nullopt;
    // The times are what tell files apart. The number of the file does not: a removed file's number is given to the
    // next file made. Any write moves the change time on, which, unlike the time of the last write, nobody can set
    // back.
    return QString("%1.%2.%3.%4.%5.%6")
        .arg(file.st_ino)
        .arg(file.st_mtim.tv_sec)
        .arg(file.st_mtim.tv_nsec)
        .arg(file.st_ctim.tv_sec)
        .arg(file.st_ctim.tv_nsec)
        .arg(file.st_size);
}

void Folder::write(const QString& name, const QByteArray& bytes) const {
    const QString target = path(name);
    QDir().mkpath(QFileInfo(target).path());
    const int error = replaceWhole(target, bytes, durability_);
    if (error == 0) return;
    const QString cause = QString::fromLocal8Bit(std::strerror(error));
    if (isNoRoom(error)) throw DiskFull("no room for " + target + ": " + cause);
    throw Fault(target + ": " + cause);
}

void Folder::remove(const QString& name) const { QFile::remove(path(name)); }

void Folder::removeTree() const { QDir(root_).removeRecursively(); }

void Folder::removeAllBut(const QSet<QString>& kept) const {
    for (const QString& name : QDir(root_).entryList(QDir::Files | QDir::Hidden)) {
        if (!kept.contains(name)) remove(name);
    }
}

void Folder::removeUnfinishedWrites() const {
    for (QDirIterator each(root_, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); each.hasNext();) {
        if (isPart(each.nextFileInfo().fileName())) QFile::remove(each.filePath());
    }
}

QStringList Folder::keepNewest(qsizetype count, qint64 bytes) const {
    // Each file is looked at once: sorted by QDir, a file's time would be read again at each comparison.
    QFileInfoList files;
    for (QDirIterator each(root_, QDir::Files, QDirIterator::Subdirectories); each.hasNext();) {
        files.append(each.nextFileInfo());
    }
    std::vector<std::pair<QDateTime, qsizetype>> ages;
    ages.reserve(files.size());
    for (qsizetype index = 0; index < files.size(); ++index) ages.emplace_back(files[index].lastModified(), index);
    std::ranges::sort(ages, std::greater());

    const QDir root(root_);
    QStringList removed;
    QSet<QString> thinned;
    qint64 total = 0;
    qsizetype kept = 0;
    for (const auto& [age, index] : ages) {
        const QFileInfo& file = files[index];
        total += file.size();
        if ((++kept > count || total > bytes) && QFile::remove(file.filePath())) {
            removed.append(root.relativeFilePath(file.filePath()));
            if (removed.last().contains('/')) thinned.insert(file.path());
        }
    }
    // Only an empty folder can be removed, so one that still holds a file stays.
    for (const QString& folder : thinned) root.rmdir(folder);
    return removed;
}

}  // namespace tollundra::server
