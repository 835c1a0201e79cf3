// What the upload form holds at one moment.
#pragma once

#include "uploads/posting/upload_target.h"

namespace tollundra::uploads {

struct FilledForm {
    QString title;
    QString port;
    QString description;
    std::optional<VersionEntry> entry;
    QString worldType;  // Empty for none.

    bool lacksPort(const UploadTarget& target) const { return target.isServer() && port.isEmpty(); }
    bool lacksWorldType(const UploadTarget& target) const { return !target.worldTypes.empty() && worldType.isEmpty(); }
};

}  // namespace tollundra::uploads
