// A small button that asks the server whether a subscription is on, and switches it.
#pragma once

#include <QJsonObject>

#include "core/app_events.h"
#include "platform/display/group.h"

namespace tollundra::media::subscriptions {

// Carries the word that the check answered.
inline const AppEvent<QString> kGotSubscriberState{"gotSubscriberState"};
inline const AppEvent<> kHasRequestedSubscriptions{"hasRequestedSubscriptions"};
// Carries the state after a switch.
inline const AppEvent<bool> kSubscribeState{"subscribeState"};

struct ButtonLook {
    double left = screenWidth() - 40;
    double top = 26;
    double width = 28;
    double height = 28;
    QString subscribeImages = "subscribe";  // Each names a pair, as ButtonOptions::images does.
    QString unsubscribeImages = "unsubscribe";
    QString empty_btn = "emptySubscribe.png";
    double loading_scale = 0.5;
    bool darkSpinner = false;
    QString label;  // With one, the subscribed button reads "Unfollow".
    double fontSize = 10;
};

struct Options {
    QString check_post;  // Both actions answer "Subscribed" or "Unsubscribed".
    QString sub_post;
    QString sub_text;
    QString unsub_text;
    bool gamecenter = false;  // Switching needs a log-in.
    QJsonObject post_params;
    ButtonLook button_opts;
    Callback<void(const QString&)> callback;  // Hears the reply to every switch; "" when it failed.
};

class SubscriptionButton : public Group {
public:
    explicit SubscriptionButton(Options options);

    bool subscribed() const { return subscribed_; }

private:
    void showPlaceholder();
    void showButton(bool subscribed);
    bool mayToggle() const;
    void toggle();
    void takeToggleReply(const QString& word);

    Options options_;
    bool subscribed_ = false;
};

inline SubscriptionButton& makeButton(Group& parent, Options options) {
    return parent.add<SubscriptionButton>(std::move(options));
}

}  // namespace tollundra::media::subscriptions
