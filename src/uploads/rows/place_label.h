// Where an upload is to be found, in words: "Seeds › PE 0.9".
#pragma once

#include "core/records/upload_record.h"
#include "core/text/platform_label.h"
#include "uploads/sections.h"

namespace tollundra::uploads {

inline QString placeLabel(const UploadRecord& upload) {
    if (upload.category == category::kPrivate) return upload.user + "'s uploads";
    const QString place = upload.category + " › " + platformLabel(upload.platform);
    // "1" is the version of a platform that has none.
    return upload.version == "1" || upload.version.isEmpty() ? place : place + ' ' + upload.version;
}

}  // namespace tollundra::uploads
