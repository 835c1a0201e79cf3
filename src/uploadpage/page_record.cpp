/*
 * Finds the record that a navigation level points at and brings it into the one shape the page
 * works with. The type of the level's `page` tells uploads from videos, and `which` tells a place
 * in the list from the separate `upotd`. The two `recordOf` overloads then wrap an upload as it
 * is, or build one from a video.
 */
#include "uploadpage/page_record.h"

#include "core/text/profanity.h"
#include "uploads/sections.h"

namespace tollundra::uploadpage {
namespace {

// A null pointer, as when the level has no `upotd`, gives no record.
std::optional<UploadPageRecord> recordOf(const std::shared_ptr<UploadRecord>& upload) {
    if (!upload) return std::nullopt;
    return UploadPageRecord{WireId(QString::number(upload->id)), upload};
}

UploadPageRecord recordOf(const std::shared_ptr<VideoRecord>& video) {
    // The upload's own `id` is not set; the video's goes into the page record's `id` instead.
    const UploadRecord upload{.date = video->date,
                              .seed = video->title,
                              .directions = video->description,
                              .category = uploads::category::kVideos,
                              .platform = video->platform,
                              .user = video->uploader};
    return {WireId(video->id), std::make_shared<UploadRecord>(upload), video};
}

}  // namespace

std::optional<UploadPageRecord> uploadPageRecord(const SceneProperties& level) {
    const auto uploads = level.pageAs<ListPage>();
    const int* index = std::get_if<int>(&level.which);
    // A `which` that holds no int means `upotd`, which only a `ListPage` can supply.
    if (!index) return recordOf(uploads ? uploads->upotd : nullptr);
    // The count is 0 for a page of neither type, so every index is turned away here. Past this
    // check a page that isn't a `ListPage` must be a `VideoPage`, and the last line may
    // dereference it.
    if (*index < 0 || *index >= recordCount(level)) return std::nullopt;
    if (uploads) return recordOf(uploads->records[*index]);
    return recordOf(level.pageAs<VideoPage>()->records[*index]);
}

int recordCount(const SceneProperties& level) {
    if (const auto uploads = level.pageAs<ListPage>()) return static_cast<int>(uploads->records.size());
    if (const auto videos = level.pageAs<VideoPage>()) return static_cast<int>(videos->records.size());
    return 0;
}

QString shownTitle(const UploadRecord& upload) {
    return upload.category == uploads::category::kSeeds ? profanity::checkWord(upload.seed) : upload.seed;
}

}  // namespace tollundra::uploadpage
