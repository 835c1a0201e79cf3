#include "server/storage/folder.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDir>

#include "protocol/whole_file.h"
#include "server/failures.h"

namespace tollundra::server {
namespace {

// A rename is durable only once its folder is: without this, a power cut could lose a picture whose row was committed.
bool syncFolder(const QString& folder) {
    const int descriptor = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return false;
    const bool synced = ::fsync(descriptor) == 0;
    ::close(descriptor);
    return synced;
}

}  // namespace

QString Folder::path(const QString& name) const {
    if (name.contains(QChar::Null) || name.split('/').contains("..")) throw Refusal(Status::BadRequest, "bad path");
    return root_ + '/' + name;
}

QStringList Folder::names(const QString& pattern) const { return QDir(root_).entryList({pattern}, QDir::Files); }

std::optional<QByteArray> Folder::read(const QString& name) const {
    QFile file(path(name));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
}

void Folder::write(const QString& name, const QByteArray& bytes) const {
    const QString target = path(name);
    QDir().mkpath(QFileInfo(target).path());
    if (durability_ == Durability::Synced) {
        QSaveFile file(target);
        if (!file.open(QIODevice::WriteOnly) || !commitWhole(file, bytes))
            throw Fault(target + ": " + file.errorString());
        if (!syncFolder(QFileInfo(target).path())) throw Fault(target + ": its folder cannot be synced");
    } else {
        QFile file(target);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(bytes) != bytes.size()) {
            throw Fault(target + ": " + file.errorString());
        }
    }
}

void Folder::remove(const QString& name) const { QFile::remove(path(name)); }

void Folder::keepNewest(qsizetype count, qint64 bytes) const {
    qint64 total = 0;
    qsizetype kept = 0;
    for (const QFileInfo& file : QDir(root_).entryInfoList(QDir::Files, QDir::Time)) {
        total += file.size();
        if (++kept > count || total > bytes) QFile::remove(file.filePath());
    }
}

}  // namespace tollundra::server
