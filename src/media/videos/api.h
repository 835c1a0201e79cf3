// The video service's list feeds.
#pragma once

#include "core/app_info.h"
#include "core/network/request.h"
#include "core/records/video_record.h"

namespace tollundra::media {

// The videos of one channel, or of one category.
struct VideoFeed {
    static VideoFeed ofChannel(const VideoChannel& channel, int channelnr);
    static VideoFeed ofCategory(const QString& section);

    QString path;
    std::optional<QString> channelname;
    std::optional<QString> channelthumbnailurl;
    std::optional<int> channelnr;
};

enum class VideoSort { New, Views, Channels };

struct FeedQuery {
    int start = 1;  // Feeds count from 1.
    VideoSort sort = VideoSort::New;
    QString search;
};

// One for each entry of the feed, in its order: empty for a video that is unrated or cannot be read.
using FeedEntries = std::vector<std::optional<VideoRecord>>;

namespace api {

// `done` always runs: a feed that fails or cannot be read has no entries.
void getVideos(const Owner& owner, const VideoFeed& feed, const FeedQuery& query, const OnReply<FeedEntries>& done);

}  // namespace api
}  // namespace tollundra::media
