// Where an upload window posts to, and the choices that the content tree offers there.
#pragma once

#include "core/app_info.h"
#include "uploads/sections.h"

namespace tollundra::uploads {

struct VersionEntry {
    QString platform;
    QString version;
    std::optional<QString> label;  // Without one the entry has no row.
};

struct UploadTarget {
    // The platform is one of the category's, or "All".
    UploadTarget(const QString& categoryName, const QString& platformName);

    bool isSeed() const { return category == category::kSeeds; }
    bool isServer() const { return category == category::kServers; }
    bool isSkin() const { return category == category::kSkins; }
    // Whether the server is asked for duplicates.
    bool isUnique() const { return isSeed() || isServer(); }

    QString windowTitle() const;
    QString defaultPort() const;
    // Both count from 1, and are 0 when nothing is chosen at first.
    int defaultEntry() const;
    int defaultWorldType() const;

    QString postedPlatform(const VersionEntry& chosen) const;
    QString postedVersion(const VersionEntry& chosen) const;

    QString category;
    QString platform;
    std::vector<VersionEntry> entries;
    std::vector<WorldType> worldTypes;

private:
    bool hasOnePlatform() const { return appInfo().platformsOf(category).size() == 1; }
};

}  // namespace tollundra::uploads
