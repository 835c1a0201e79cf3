// Where one device keeps its things.
#pragma once

#include "platform/files.h"

namespace tollundra {

struct DataFolders {
    // All inside `dataDir`; without one, in the user's data and cache folders. Nothing is made yet.
    explicit DataFolders(const std::optional<QString>& dataDir);

    // Throws a LaunchError when they cannot be made or written to.
    void create() const;

    QString root;  // The device's identity and settings.
    FolderPaths paths;
};

}  // namespace tollundra
