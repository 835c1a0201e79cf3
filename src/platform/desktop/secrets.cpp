#include "platform/desktop/secrets.h"

#include <QFile>
#include <QRandomGenerator>
#include <stdexcept>

#include "protocol/file_lock.h"
#include "protocol/whole_file.h"

namespace tollundra {

QString randomHex() {
    std::array<quint32, 4> words{};
    QRandomGenerator::system()->generate(words.begin(), words.end());
    return QByteArray(reinterpret_cast<const char*>(words.data()), sizeof words).toHex();
}

bool writePrivateFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
           commitWhole(file, bytes);
}

QString secretAt(const QString& path) {
    // The app and its notifier may both start on a fresh folder: the lock lets only one of them make it.
    const FileLock lock(path + ".lock");
    lock.take();
    // A secret that is there but cannot be read is never replaced: the accounts on the server hang on it.
    if (QFile file(path); file.size() > 0) {
        if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + path.toStdString());
        return file.readAll().trimmed();
    }
    QString secret = randomHex();
    if (!writePrivateFile(path, secret.toLatin1())) throw std::runtime_error("cannot write " + path.toStdString());
    return secret;
}

}  // namespace tollundra
