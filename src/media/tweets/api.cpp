#include "media/tweets/api.h"

#include "core/network/page_reply.h"

namespace tollundra::media {
namespace {

std::optional<Tweet::Photo> parsePhoto(const QJsonValue& media) {
    const double width = json::number(media["sizes"]["medium"]["w"]);
    const double height = json::number(media["sizes"]["medium"]["h"]);
    const QString shortLink = json::text(media["url"]);
    if (media["type"] != "photo" || shortLink.isEmpty()) return std::nullopt;
    Tweet::Photo photo{json::text(media["id_str"]), shortLink, json::text(media["media_url_https"])};
    if (width > 0 && height > 0) photo.heightPerWidth = height / width;
    return photo;
}

Tweet parseTweet(const QJsonObject& tweet) {
    const QJsonValue user = tweet["user"];
    return {.id = json::text(tweet["id_str"]),
            .text = json::text(tweet["text"]),
            .name = json::text(user["name"]),
            .screenName = json::text(user["screen_name"]),
            .avatarAddress = json::text(user["profile_image_url"]),
            .photo = parsePhoto(tweet["entities"]["media"][0])};
}

QJsonValue idOrZero(const QString& id) { return id.isEmpty() ? QJsonValue(0) : QJsonValue(id); }

}  // namespace

void api::getMojangTweets(const Owner& owner, const TweetQuery& query, OnReply<TweetPage> done) {
    const QJsonObject params{{"lastTweetID", idOrZero(query.lastTweetID)},
                             {"start", idOrZero(query.start)},
                             {"sort", query.sort == TweetSort::Older ? "older" : "newer"},
                             {"pop", query.pop}};
    creator::ask(owner, {"getMojangTweets", params}, reply::page<TweetPage>("tweets", parseTweet), std::move(done));
}

}  // namespace tollundra::media
