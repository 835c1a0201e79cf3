// How apps find the server that runs on their own machine: through these files in its data folder.
#pragma once

#include <QStandardPaths>

namespace tollundra::local_server {

// Held by the server for as long as it runs.
inline constexpr char kServerLock[] = "/server.lock";
// The site's root, once the server listens. It means nothing while the server's lock is free.
inline constexpr char kAddressFile[] = "/address";
// Shared by every app that uses the server. One started with --while-used stops when it can take this lock.
inline constexpr char kAppsLock[] = "/apps.lock";

inline QString defaultDataDir() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/tollundra-server";
}

}  // namespace tollundra::local_server
