/*
 * Turns a channel or category feed into a request and the JSON reply into video records. The
 * factories fix the feed's path and, for a channel, also the name, thumbnail and number that its
 * videos are stamped with. getVideos builds the request from feed and query, then hands over one
 * slot for each entry, left empty where parseListed rejects it.
 */
#include "media/videos/api.h"

#include "core/network/replies.h"
#include "core/records/video_feed.h"
#include "platform/device/build_settings.h"
#include "protocol/escaping.h"
#include "protocol/json.h"

namespace tollundra::media {
namespace {

// Twice what a fetch takes, so that unrated entries do not end the paging early.
constexpr int kEntriesPerRequest = 50;

std::optional<VideoRecord> parseListed(const QJsonValue& entry, const VideoFeed& feed, VideoSort sort) {
    std::optional<VideoRecord> video = assembleVideo::parseEntry(entry.toObject());
    if (!video || !entry["gd$rating"].isObject()) return std::nullopt;

    video->description = json::text(entry["content"]["$t"]);
    if (video->murl.isEmpty()) video->murl = video->yturl;
    video->channelname = feed.channelname.value_or(video->channelname);
    video->channelthumbnailurl = feed.channelthumbnailurl;
    video->channelnr = feed.channelnr;
    // The key by which the feeds are merged later, larger first: the views for Views, and the
    // publishing time in seconds for both New and Channels.
    video->sortByValue = sort == VideoSort::Views ? video->views : video->published.toSecsSinceEpoch();
    return video;
}

Request requestFor(const VideoFeed& feed, const FeedQuery& query) {
    QString address = buildSettings().videoFeedRoot + "feeds/api/" + feed.path;
    // Each page is 50 entries from query.start on: a start of 51 asks for entries 51 to 100.
    address += QString("?alt=json&start-index=%1&max-results=%2").arg(query.start).arg(kEntriesPerRequest);
    address += query.sort == VideoSort::Views ? "&order=viewCount" : "&order=date";
    if (!query.search.isEmpty()) address += "&q=" + urlEscape(query.search);

    RequestOptions options;
    if (const QString& key = buildSettings().youtubeKey; !key.isEmpty()) options.headers["X-GData-Key"] = "key=" + key;
    return Request::get(address, options);
}

}  // namespace

VideoFeed VideoFeed::ofChannel(const VideoChannel& channel, int channelnr) {
    return {"uploads/" + urlEscape(channel.channelname), channel.channelname, channel.thumbnailurl, channelnr};
}

VideoFeed VideoFeed::ofCategory(const QString& section) { return {"categories/" + urlEscape(section)}; }

void api::getVideos(const Owner& owner, const VideoFeed& feed, const FeedQuery& query,
                    const OnReply<FeedEntries>& done) {
    // The feed and the sort are captured by value, so they are still there when the reply is
    // parsed after this function has returned.
    const auto parse = reply::objectOrEmpty([feed, sort = query.sort](const QJsonObject& reply) {
        FeedEntries entries;
        for (const QJsonValue entry : reply["feed"]["entry"].toArray()) {
            entries.push_back(parseListed(entry, feed, sort));
        }
        return entries;
    });
    creator::ask(owner, requestFor(feed, query), parse, done, [done] { done({}); });
}

}  // namespace tollundra::media
