/*
 * Merges one round of feed replies into the backlog. The constructor takes the backlog over, add
 * runs once for each feed's reply, and finish sorts what is waiting and moves the backlog out, so
 * the object is spent after it.
 */
#include "media/videos/feed_merge.h"

#include <algorithm>

namespace tollundra::media {
namespace {

constexpr int kMostPerFeed = 25;

// Each channel stays where its first video is.
void groupByChannel(std::vector<VideoRecord>& videos) {
    QStringList channels;
    for (const VideoRecord& video : videos) {
        if (!channels.contains(video.uploader)) channels << video.uploader;
    }
    std::ranges::stable_sort(videos, {}, [&](const VideoRecord& video) { return channels.indexOf(video.uploader); });
}

}  // namespace

FeedMerge::FeedMerge(Backlog backlog, VideoSort sort, QString titleFilter)
    : backlog_(std::move(backlog)), sort_(sort), titleFilter_(std::move(titleFilter)) {
    backlog_.feedsHaveMore = false;
}

void FeedMerge::add(const VideoFeed& feed, const FeedEntries& entries) {
    int next = backlog_.startOf(feed);
    int counted = 0;
    for (const std::optional<VideoRecord>& video : entries) {
        // Empty entries count here too, since a start is a position in the feed: beginning at 1,
        // an empty entry followed by a taken video saves a start of 3.
        ++next;
        if (!video) continue;
        if (++counted > kMostPerFeed) {
            threshold_ = video->sortByValue;
            backlog_.feedsHaveMore = true;
            return;
        }
        if (video->sortByValue <= threshold_) continue;
        if (!video->title.contains(titleFilter_, Qt::CaseInsensitive)) {
            // A title that does not match gives its place among the 25 back.
            --counted;
            continue;
        }
        backlog_.starts[feed.path] = next;
        // A video published meanwhile pushes one that was already taken into the next page.
        if (backlog_.ids.contains(video->id)) continue;
        backlog_.ids.insert(video->id);
        backlog_.unrendered.push_back(*video);
    }
}

Backlog FeedMerge::finish() {
    std::ranges::stable_sort(backlog_.unrendered, std::greater(), &VideoRecord::sortByValue);
    // Being stable, the grouping keeps the newest-first order inside each channel.
    if (sort_ == VideoSort::Channels) groupByChannel(backlog_.unrendered);
    return std::move(backlog_);
}

}  // namespace tollundra::media
