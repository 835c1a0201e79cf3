// The sample community on this machine, for an app that was given no site.
#pragma once

#include <optional>

#include "protocol/file_lock.h"

namespace tollundra {

// The site of the server that runs on `dataDir`, without joining it; "" while none runs, or while one is starting.
QString siteOfRunningServer(const QString& dataDir);

// Joins the server that runs on `dataDir`, or starts one. A server started here serves every app that joins it, and
// stops when the last of them has ended, however that happens.
class EmbeddedServer {
public:
    // Returns once the server listens. Throws a LaunchError.
    explicit EmbeddedServer(const QString& dataDir);

    const QString& site() const { return site_; }

private:
    std::optional<FileLock> use_;
    QString site_;
};

}  // namespace tollundra
