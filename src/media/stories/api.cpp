#include "media/stories/api.h"

#include "core/globals.h"
#include "core/network/replies.h"

namespace tollundra::media {
namespace {

Request forThisDevice(const char* action) { return {action, {{"pushtoken", globals().pushtoken}}}; }

Subscription parseSubscription(const QJsonObject& reply) {
    Subscription subscription{.subAmount = json::optionalInteger(reply["subAmount"])};
    if (reply["state"] == "Subscribed") subscription.subscribedState = true;
    if (reply["state"] == "Not subscribed") subscription.subscribedState = false;
    return subscription;
}

}  // namespace

std::optional<bool> subscribedByWord(const QString& word) {
    if (word == "Subscribed") return true;
    if (word == "Unsubscribed") return false;
    return std::nullopt;
}

void api::checkSubscription(const Owner& owner, PushFeed feed, OnReply<Subscription> done) {
    creator::ask(owner, forThisDevice(feed.checkAction), reply::object(parseSubscription), std::move(done));
}

void api::toggleSubscription(const Owner& owner, PushFeed feed, OnReply<bool> done) {
    creator::ask(owner, forThisDevice(feed.toggleAction), reply::text, [done = std::move(done)](const QString& word) {
        if (const auto subscribed = subscribedByWord(word)) done(*subscribed);
    });
}

}  // namespace tollundra::media
