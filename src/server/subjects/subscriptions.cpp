// Subscribing a device to news and to updates. These are two of its push settings under other names.
#include "server/dispatch/subject.h"
#include "server/model/push.h"

namespace tollundra::server {
namespace {

const char* wordFor(bool subscribed) { return subscribed ? "Subscribed" : "Unsubscribed"; }

// Hands the token out only after admitPushToken has returned, so isSubscribed and toggle cannot
// touch the settings of a token that was refused. Callers that change a setting must ask for
// TokenUse::Write.
QString admittedToken(const Call& call, TokenUse use) {
    QString token = call.params.text("pushtoken");
    admitPushToken(call, token, call.device, use);
    return token;
}

bool isSubscribed(const Call& call, Topic topic) { return isPushOn(call, admittedToken(call, TokenUse::Read), topic); }

template <Topic topic>
Reply check(const Call& call) {
    return QJsonObject{{"state", isSubscribed(call, topic) ? "Subscribed" : "Not subscribed"},
                       {"subAmount", subscribersOf(call, topic).size()}};
}

template <Topic topic>
Reply toggle(const Call& call) {
    const QString token = admittedToken(call, TokenUse::Write);
    // The request does not say which state it wants, so the new one is the opposite of the stored
    // one. Sending it twice therefore ends where it began, and the reply names the state after the
    // change.
    const bool subscribed = !isPushOn(call, token, topic);
    setPushOn(call, token, topic, subscribed);
    return wordFor(subscribed);
}

// Says "Unsubscribed" where check says "Not subscribed"; the two replies are not interchangeable.
Reply checkNewsInOneWord(const Call& call) { return wordFor(isSubscribed(call, Topic::News)); }

// Reads no token, so a device without one can ask.
Reply countNewsSubscribers(const Call& call) { return subscribersOf(call, Topic::News).size(); }

}  // namespace

Subject subscriptionsSubject() {
    return {.actions = {
                {"checkNewsSubscription", Access::Anyone, check<Topic::News>, Kind::Read},
                {"checkSnapshotsSubscription", Access::Anyone, check<Topic::Updates>, Kind::Read},
                {"news_subscribe", Access::Anyone, toggle<Topic::News>},
                {"snapshots_subscribe", Access::Anyone, toggle<Topic::Updates>},
                {"check_news_subscription", Access::Anyone, checkNewsInOneWord, Kind::Read},
                {"getNewsSubscribersAmount", Access::Anyone, countNewsSubscribers, Kind::Read},
            }};
}

}  // namespace tollundra::server
