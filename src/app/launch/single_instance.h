// One running app for each data folder: a second launch hands its link to the first, and ends.
#pragma once

#include <QLocalServer>

#include "platform/listeners.h"
#include "protocol/file_lock.h"

namespace tollundra {

class SingleInstance {
public:
    explicit SingleInstance(const QString& dataDir);

    bool isFirst() const { return isFirst_; }

    // For a later launch. The link may be empty. Throws a LaunchError when the first cannot be reached.
    void handOver(const QString& link) const;

    // For the first: hears each later launch's link.
    Listeners<void(const QString&)> onLaunch;

private:
    void accept();

    QString socketName_;
    FileLock lock_;
    bool isFirst_;
    QLocalServer server_;
};

}  // namespace tollundra
