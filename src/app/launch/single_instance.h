// One running app for each data folder: a second launch hands its link or notification to the first, and ends.
#pragma once

#include <QLocalServer>

#include "app/launch_options.h"
#include "platform/listeners.h"
#include "protocol/file_lock.h"

namespace tollundra {

class SingleInstance {
public:
    explicit SingleInstance(const QString& dataDir);

    bool isFirst() const { return isFirst_; }

    // For a later launch, with or without a link or notification. Throws a LaunchError when the first cannot be
    // reached.
    void handOver(const LaunchOptions& launch) const;

    // For the first: hears each later launch.
    Listeners<void(const LaunchOptions&)> onLaunch;

private:
    void accept();

    QString socketName_;
    FileLock lock_;
    bool isFirst_;
    QLocalServer server_;
};

}  // namespace tollundra
