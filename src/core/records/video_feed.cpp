/*
 * Takes a video out of a feed reply: assemble() has convert() cut the JSON out of its script call,
 * hands the "entry" to parseEntry() and puts the result on a page. A reply that cannot be read
 * leads to an empty page and not to an error. ageText() words the age that parseEntry() stores, so
 * that text is fixed at the time of parsing.
 */
#include "core/records/video_feed.h"

#include "core/text/html.h"
#include "platform/device/build_settings.h"
#include "platform/time/timers.h"
#include "protocol/escaping.h"
#include "protocol/json.h"

namespace tollundra::assembleVideo {
namespace {

// The call that the script form wraps around the JSON.
constexpr qsizetype kOpeningLength = 28;
constexpr qsizetype kClosingLength = 2;

// The feed wraps its texts in objects that hold them under "$t".
QString textOf(const QJsonValue& node) { return json::text(node["$t"]); }

}  // namespace

std::optional<QJsonObject> convert(const QByteArray& reply) {
    // A reply of 30 bytes or less has no JSON left between the two parts that are cut off.
    if (reply.size() <= kOpeningLength + kClosingLength) return std::nullopt;
    return json::parseObject(reply.sliced(kOpeningLength).chopped(kClosingLength));
}

std::optional<VideoRecord> parseEntry(const QJsonObject& entry) {
    const QJsonValue media = entry["media$group"];
    const QJsonValue author = entry["author"][0];
    const QString player = json::text(media["media$content"][0]["url"]);
    // What follows "/v/" up to a "?" is the id: "/v/abc?x=1" gives "abc". An address without "/v/"
    // gives an empty id, and the entry is dropped below.
    const QString id = player.section("/v/", 1).section('?', 0, 0);
    const QDateTime published = QDateTime::fromString(textOf(entry["published"]).toUpper(), Qt::ISODateWithMs).toUTC();
    if (id.isEmpty() || !published.isValid()) return std::nullopt;

    return VideoRecord{.id = id,
                       .title = creator::html_decode(textOf(entry["title"])),
                       .description = textOf(media["media$description"]),
                       .published = published,
                       .date = published.date().toString(Qt::ISODate),
                       .time_elapsed = ageText(published.secsTo(wallTime())),
                       .duration = json::count(media["yt$duration"]["seconds"]),
                       .yturl = player,
                       .murl = json::text(media["media$content"][1]["url"]),
                       .thumbnail = buildSettings().videoSiteRoot + "vi/" + urlEscape(id) + "/default.jpg",
                       .views = json::integer(entry["yt$statistics"]["viewCount"]),
                       .favorites = json::integer(entry["yt$statistics"]["favoriteCount"]),
                       .rating = json::number(entry["gd$rating"]["average"]),
                       .raters = json::integer(entry["gd$rating"]["numRaters"]),
                       .uploader = textOf(author["name"]),
                       .channelname = textOf(author["uri"]).section('/', -1)};
}

VideoPage assemble(const QByteArray& reply) {
    VideoPage page;
    // A failed convert() becomes an empty object, in which parseEntry() finds no id.
    if (auto video = parseEntry(convert(reply).value_or(QJsonObject())["entry"].toObject()))
        page.append({std::move(*video)});
    return page;
}

QString ageText(qint64 seconds) {
    constexpr qint64 kMinute = 60;
    constexpr qint64 kHour = 60 * kMinute;
    constexpr qint64 kDay = 24 * kHour;
    // A publication time ahead of the clock counts as 0 seconds.
    if (seconds < kMinute) return QString("%1 seconds ago").arg(std::max<qint64>(seconds, 0));
    if (seconds < kHour) return QString("%1 minutes ago").arg(seconds / kMinute);
    // Hours round up while minutes and days round down: 5400 seconds are "2 hours ago", but 170
    // are "2 minutes ago".
    if (seconds < kDay) return QString("%1 hours ago").arg((seconds + kHour - 1) / kHour);
    if (seconds < 2 * kDay) return "Yesterday";
    return QString("%1 days ago").arg(seconds / kDay);
}

}  // namespace tollundra::assembleVideo
