// What the upload page shows: an upload, or a video in the guise of one.
#pragma once

#include "core/navigation.h"
#include "core/records/upload_record.h"
#include "core/records/video_record.h"
#include "core/records/wire_id.h"

namespace tollundra::uploadpage {

struct UploadPageRecord {
    // What the page's own actions send as the upload: an upload's number in decimal text, or a video's id.
    WireId id;
    // The very record that the list holds, so the list shows what is changed here. A video's is made up for the page.
    std::shared_ptr<UploadRecord> upload;
    std::shared_ptr<const VideoRecord> video;  // Null for an upload.
};

// The record that the navigation level points at, if there is one.
std::optional<UploadPageRecord> uploadPageRecord(const SceneProperties& level);

// How many records the level's list holds.
int recordCount(const SceneProperties& level);

// The title as it may be shown: an offensive text seed becomes its number.
QString shownTitle(const UploadRecord& upload);

}  // namespace tollundra::uploadpage
