// Makes a running server known to the apps of the same user, and keeps a second one out of its data folder.
#pragma once

#include "protocol/file_lock.h"

namespace tollundra::server {

class Presence {
public:
    // Throws a Fault when another server has the folder.
    explicit Presence(const QString& dataDir);

    void announce(const QString& site) const;

    // Sends this process SIGTERM once no app uses the server any more.
    void stopWhenUnused() const;

private:
    QString dataDir_;
    FileLock lock_;
};

}  // namespace tollundra::server
