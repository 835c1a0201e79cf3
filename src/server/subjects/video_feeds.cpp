// The video service's data feeds: lists of videos, one video, one channel.
#include "protocol/json.h"
#include "server/model/videos.h"

namespace tollundra::server {
namespace {

// The largest page that one request can get, whatever it asks for.
constexpr int kMostEntries = 50;

// Readers cut these off by their length.
constexpr std::string_view kScriptOpening = "feedReader.onScriptReceived(";
constexpr std::string_view kScriptClosing = ");";
constexpr std::string_view kAuthorPrefix = "https://videos.example.org/feeds/api/user/";
// Stops the build when an edit changes the length of one of these texts, since readers would then
// cut at the wrong place.
static_assert(kScriptOpening.size() == 28 && kScriptClosing.size() == 2 && kAuthorPrefix.size() == 42);

// The feeds wrap a text in an object under "$t". Plain values, such as the addresses under "url",
// go without it.
QJsonObject textNode(const QString& text) { return {{"$t", text}}; }

// Wraps the entry in a function call, so the reply is script and not JSON, and is labelled so. The
// data() calls rely on both constants being literals, which end in a null character.
Reply asScript(const QJsonObject& entry) {
    return {kScriptOpening.data() + json::serialize(QJsonObject{{"entry", entry}}) + kScriptClosing.data(),
            "text/javascript; charset=utf-8"};
}

// Builds the same entry for a list and for a single video. When the channel has no record, its
// channelname stands in as the author's name. The durations and counts are sent as strings, the
// rating as numbers.
QJsonObject entryOf(const Visit& visit, const Video& video) {
    const auto channel = findChannel(visit, video.channelname);
    const QJsonObject author{{"name", textNode(channel ? channel->name : video.channelname)},
                             {"uri", textNode(kAuthorPrefix.data() + video.channelname)}};
    const QJsonArray addresses{QJsonObject{{"url", videoAddress(visit, "v", video.id) + "?version=3"}},
                               QJsonObject{{"url", videoAddress(visit, "watch", video.id)}}};
    QJsonObject entry{
        {"author", QJsonArray{author}},
        {"published", textNode(video.published.toString(Qt::ISODateWithMs))},
        {"title", textNode(video.title)},
        {"content", textNode(video.description)},
        {"media$group", QJsonObject{{"media$description", textNode(video.description)},
                                    {"media$content", addresses},
                                    {"yt$duration", QJsonObject{{"seconds", QString::number(video.seconds)}}}}},
        {"yt$statistics", QJsonObject{{"viewCount", QString::number(video.views)},
                                      {"favoriteCount", QString::number(video.favorites)}}}};
    // A video that nobody has rated has no average, so the whole field is left out instead of
    // showing a zero.
    if (video.raters > 0) entry["gd$rating"] = QJsonObject{{"average", video.rating}, {"numRaters", video.raters}};
    return entry;
}

// The videos whose `field` is `value`, as the query searches, orders and pages them.
Reply listFeed(const Visit& visit, QString Video::*field, const QString& value) {
    // A missing "q" gives an empty text, which every title contains, so all videos of the field's
    // value stay.
    const auto& query = visit.request.query;
    const QString search = query.value("q");
    std::vector<Video> videos = allVideos(visit);
    std::erase_if(videos, [&](const Video& video) {
        return video.*field != value || !video.title.contains(search, Qt::CaseInsensitive);
    });
    // The sort is stable, so videos with equal views keep the order of allVideos, and pages
    // fetched one after another agree on it. Any other "order" leaves the list as it was read.
    if (query.value("order") == "viewCount") std::ranges::stable_sort(videos, std::greater(), &Video::views);

    // "start-index" counts from 1. With start-index=51 and max-results=50, first is 50 and the
    // loop takes videos 50 to 99. A missing, unreadable or negative index means the first video. A
    // start beyond the end gives an empty list.
    const qsizetype first = std::max(query.value("start-index").toInt(), 1) - 1;
    // A missing or unreadable number reads as 0 and is raised to 1; 500 is lowered to 50.
    const int count = std::clamp(query.value("max-results").toInt(), 1, kMostEntries);
    QJsonArray entries;
    for (qsizetype i = first; i < std::min<qsizetype>(first + count, std::ssize(videos)); ++i) {
        entries.append(entryOf(visit, videos[i]));
    }
    return QJsonObject{{"feed", QJsonObject{{"entry", entries}}}};
}

Reply categoryFeed(const Visit& visit) {
    return listFeed(visit, &Video::category, found(findVideoCategory(visit, visit.rest.toInt()), "category"));
}

// The path is looked up as a channel first, and the videos are compared with the stored
// channelname rather than with the text of the path.
Reply uploadsFeed(const Visit& visit) {
    return listFeed(visit, &Video::channelname, found(findChannel(visit, visit.rest), "channel").channelname);
}

// Answers as script, like a single video and unlike the lists. The app's getChannelPicture reads
// the picture's address from "media$thumbnail" and "url" under "entry".
Reply userFeed(const Visit& visit) {
    const Channel channel = found(findChannel(visit, visit.rest), "channel");
    return asScript({{"yt$username", textNode(channel.channelname)},
                     {"media$thumbnail", QJsonObject{{"url", channel.thumbnailurl}}}});
}

Reply videoFeed(const Visit& visit) {
    const auto video = findVideo(visit, visit.rest);
    // The app tells an unknown video from an outage by these words.
    if (!video) throw Refusal(Status::BadRequest, "GData InvalidRequestUriException: Invalid id");
    return asScript(entryOf(visit, *video));
}

}  // namespace

Subject videoFeedsSubject() {
    return {.routes = {
                {Method::Get, "video/feeds/api/categories/*", categoryFeed},
                {Method::Get, "video/feeds/api/uploads/*", uploadsFeed},
                {Method::Get, "video/feeds/api/users/*", userFeed},
                {Method::Get, "video/feeds/api/videos/*", videoFeed},
            }};
}

}  // namespace tollundra::server
