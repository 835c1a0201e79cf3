// Making one list out of several feeds, each of which is ordered and paged on its own.
#pragma once

#include <QHash>
#include <QSet>

#include "media/videos/api.h"

namespace tollundra::media {

// How far the feeds have been read, and what they gave that is not in the list yet.
struct Backlog {
    int startOf(const VideoFeed& feed) const { return starts.value(feed.path, 1); }

    std::vector<VideoRecord> unrendered;
    QHash<QString, int> starts;  // by the feed's path
    QSet<QString> ids;           // of every video taken so far
    bool feedsHaveMore = true;
};

// One round of replies, one from each feed.
class FeedMerge {
public:
    // Only videos whose title holds `titleFilter` are taken.
    FeedMerge(Backlog backlog, VideoSort sort, QString titleFilter);

    void add(const VideoFeed& feed, const FeedEntries& entries);

    // The backlog, with its videos in the list's order.
    Backlog finish();

private:
    Backlog backlog_;
    VideoSort sort_;
    QString titleFilter_;
    // Where a feed with more to give has stopped. What sorts below waits for the next round, or it would be listed
    // before that feed's next videos.
    qint64 threshold_ = 0;
};

}  // namespace tollundra::media
