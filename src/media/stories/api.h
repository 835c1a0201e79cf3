// The server's actions for subscribing this device to news and to updates.
#pragma once

#include "core/network/request.h"

namespace tollundra::media {

struct PushFeed {
    const char* checkAction;
    const char* toggleAction;
};

inline constexpr PushFeed kNewsFeed{"checkNewsSubscription", "news_subscribe"};
inline constexpr PushFeed kUpdatesFeed{"checkSnapshotsSubscription", "snapshots_subscribe"};

// Each is empty for as long as the server has not said.
struct Subscription {
    std::optional<bool> subscribedState;
    std::optional<qint64> subAmount;
};

// What "Subscribed" and "Unsubscribed" mean; empty for any other word.
std::optional<bool> subscribedByWord(const QString& word);

namespace api {

void checkSubscription(const Owner& owner, PushFeed feed, OnReply<Subscription> done);
// `done` hears the new state.
void toggleSubscription(const Owner& owner, PushFeed feed, OnReply<bool> done);

}  // namespace api
}  // namespace tollundra::media
