/*
 * Looks up channels and videos in the host's JSON files, asking Serving or Context for them at
 * every call and keeping nothing in between. Channels and category labels come from one file,
 * videos from another; parseVideo gives allVideos and findVideo the same reading of an entry.
 */
#include "server/model/videos.h"

#include <QUrl>

#include "protocol/json.h"

namespace tollundra::server {
namespace {

// Times are brought to UTC whatever offset they were written with, and a negative scene becomes 0.
Video parseVideo(const QJsonObject& entry) {
    return {.id = json::text(entry["id"]),
            .channelname = json::text(entry["channelname"]),
            .category = json::text(entry["category"]),
            .title = json::text(entry["title"]),
            .description = json::text(entry["description"]),
            .published = QDateTime::fromString(json::text(entry["published"]), Qt::ISODate).toUTC(),
            .seconds = json::count(entry["seconds"]),
            .views = json::integer(entry["views"]),
            .favorites = json::integer(entry["favorites"]),
            .rating = json::number(entry["rating"]),
            .raters = json::integer(entry["raters"]),
            .scene = std::max(json::count(entry["scene"]), 0)};
}

}  // namespace

std::optional<Channel> findChannel(const Serving& serving, const QString& channelname) {
    const QJsonValue channels = serving.hostFile("channels");
    // Partners go first, so a name in both lists gets its partner entry.
    for (const char* list : {"partners", "others"}) {
        for (const QJsonValue entry : channels[list].toArray()) {
            if (json::text(entry["channelname"]) != channelname) continue;
            return Channel{channelname, json::text(entry["name"]), json::text(entry["about"]),
                           json::text(entry["thumbnailurl"])};
        }
    }
    return std::nullopt;
}

std::optional<QString> findVideoCategory(const Context& context, int position) {
    const QJsonValue channels = context.content.file("channels");
    // Position 1 reads index 0. Position 0, or one past the end, yields an undefined value instead
    // of failing.
    return json::optionalText(channels["categories"][qsizetype{position} - 1]["label"]);
}

std::vector<Video> allVideos(const Context& context) {
    std::vector<Video> videos = json::list(context.content.file("videos"), parseVideo);
    // Stable, so videos published at the same moment keep the file's order.
    std::ranges::stable_sort(videos, std::greater(), &Video::published);
    return videos;
}

std::optional<Video> findVideo(const Context& context, const QString& id) {
    for (const QJsonValue entry : context.content.file("videos").toArray()) {
        if (json::text(entry["id"]) == id) return parseVideo(entry.toObject());
    }
    return std::nullopt;
}

QString videoAddress(const Serving& serving, const QString& folder, const QString& name) {
    // Only the name is encoded: "a/b" becomes "a%2Fb" and stays one path segment. The site has to
    // end in a slash.
    return serving.site + "video/" + folder + '/' + QUrl::toPercentEncoding(name);
}

}  // namespace tollundra::server
