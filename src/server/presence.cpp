#include "server/presence.h"

#include <unistd.h>

#include <QDir>
#include <csignal>
#include <thread>

#include "protocol/local_server.h"
#include "protocol/whole_file.h"
#include "server/failures.h"

namespace tollundra::server {
namespace {

const QString& made(const QString& folder) {
    if (!QDir().mkpath(folder)) throw Fault("cannot make the folder " + folder);
    return folder;
}

}  // namespace

Presence::Presence(const QString& dataDir) : dataDir_(made(dataDir)), lock_(dataDir + local_server::kServerLock) {
    if (!lock_.tryTake()) throw Fault("another server is already running on " + dataDir);
    QFile::remove(dataDir + local_server::kAddressFile);
}

void Presence::announce(const QString& site) const {
    QSaveFile file(dataDir_ + local_server::kAddressFile);
    if (!file.open(QIODevice::WriteOnly) || !commitWhole(file, site.toUtf8())) {
        throw Fault("cannot write " + file.fileName());
    }
}

void Presence::stopWhenUnused() const {
    std::thread([apps = std::make_unique<FileLock>(dataDir_ + local_server::kAppsLock)] {
        apps->take();
        kill(getpid(), SIGTERM);
        // Keeping the lock to the end makes an app that starts now wait, and then start a server of its own.
        while (true) pause();
    }).detach();
}

}  // namespace tollundra::server
