#include "media/stories/story_page.h"

#include "core/network/page_reply.h"
#include "protocol/escaping.h"

namespace tollundra::media {
namespace {

std::optional<Story::Tag> tagOf(const QString& source) {
    if (source == "Tollundra Pro") return Story::Tag{source, {0, 170, 255}};
    if (source == "Mojang") return Story::Tag{source, {255, 0, 0}};
    if (source == "Minecraft") return Story::Tag{source, {42, 126, 0}};
    return std::nullopt;
}

// An empty address leads nowhere, so it counts as none.
std::optional<QString> linkOf(const QJsonValue& link) {
    const QString address = json::text(link);
    return address.isEmpty() ? std::nullopt : std::optional(address);
}

Story parseNewsItem(const QJsonObject& item) {
    Story story{.title = json::text(item["header"]),
                .tag = tagOf(json::text(item["platform"])),
                .date = json::text(item["date"]),
                .text = json::text(item["text"])};
    const QString id = json::text(item["id"]);
    if (item["img"] == "yes") story.picture = {"news-" + id + ".jpg", "tollundra/news/" + urlEscape(id) + ".jpg"};
    story.link = linkOf(item["link"]);
    return story;
}

Story parseUpdateEntry(const QJsonObject& entry) {
    const QString version = json::text(entry["version"]);
    return {.picture = Story::Picture{"snapshots-" + json::text(entry["id"]) + ".jpg",
                                      "snapshots/" + urlEscape(version.toLower().remove(' ')) + ".jpg"},
            .title = version,
            .date = json::text(entry["date"]),
            .text = json::text(entry["description"]),
            .link = linkOf(entry["link"])};
}

Request requestOf(const QString& action, const StoryQuery& query) {
    return {action,
            {{"searchString", query.searchString},
             {"platform", query.platform},
             {"start", query.range.start},
             {"pop", query.range.pop}}};
}

}  // namespace

void api::getNews(const Owner& owner, const StoryQuery& query, OnReply<StoryPage> done) {
    creator::ask(owner, requestOf("getNews", query), reply::page<StoryPage>("news", parseNewsItem), std::move(done));
}

void api::getUpdates(const Owner& owner, const StoryQuery& query, OnReply<StoryPage> done) {
    creator::ask(owner, requestOf("getUpdates", query), reply::page<StoryPage>("updates", parseUpdateEntry),
                 std::move(done));
}

}  // namespace tollundra::media
