#include "media/news/older/subscription_button.h"

#include "core/alerts/alerts.h"
#include "core/alerts/prompts.h"
#include "core/display/spinner.h"
#include "core/globals.h"
#include "core/network/replies.h"
#include "framework/widgets/button.h"
#include "media/stories/api.h"

namespace tollundra::media::subscriptions {

SubscriptionButton::SubscriptionButton(Options options) : options_(std::move(options)) {
    if (globals().pushtoken.isEmpty()) {
        showButton(false);
        return;
    }
    showPlaceholder();
    creator::ask(*this, {options_.check_post, options_.post_params}, reply::text, [this](const QString& word) {
        showButton(subscribedByWord(word).value_or(false));
        creator::dispatchEvent(kGotSubscriberState, word);
    });
}

void SubscriptionButton::showPlaceholder() {
    const ButtonLook& look = options_.button_opts;
    removeChildren();
    const auto& plate = add<Image>(At::topLeft(look.left, look.top), look.empty_btn, look.width, look.height);
    creator::makeSprite(*this, plate.centerX(), plate.centerY(), {look.loading_scale, look.darkSpinner});
}

void SubscriptionButton::showButton(bool subscribed) {
    const ButtonLook& look = options_.button_opts;
    subscribed_ = subscribed;
    removeChildren();
    add<Button>(At::topLeft(look.left, look.top),
                ButtonOptions{.images = subscribed ? look.unsubscribeImages : look.subscribeImages,
                              .width = look.width,
                              .height = look.height,
                              .label = subscribed && !look.label.isEmpty() ? "Unfollow" : look.label,
                              .font = Font::regular(look.fontSize),
                              .onRelease = {*this, [this] { toggle(); }}});
}

bool SubscriptionButton::mayToggle() const {
    if (options_.gamecenter && !creator::isGameCenter()) return false;
    if (options_.post_params["prem_udid"] == "") {
        creator::showAlert("", "This user is a ghost and can not be followed.");
        return false;
    }
    return creator::isPushToken();
}

void SubscriptionButton::toggle() {
    if (!mayToggle()) return;
    // The token may have arrived since the button was made.
    if (options_.post_params.contains("pushtoken")) options_.post_params["pushtoken"] = globals().pushtoken;

    showPlaceholder();
    const auto failed = [this] {
        showButton(subscribed_);
        options_.callback({});
    };
    creator::ask(
        *this, {options_.sub_post, options_.post_params}, reply::text,
        [this](const QString& word) { takeToggleReply(word); }, failed);
    creator::dispatchEvent(kHasRequestedSubscriptions);
}

void SubscriptionButton::takeToggleReply(const QString& word) {
    if (const auto subscribed = subscribedByWord(word)) {
        creator::showAlert(*subscribed ? "Followed!" : "Unfollowed",
                           *subscribed ? options_.sub_text : options_.unsub_text);
        showButton(*subscribed);
        creator::dispatchEvent(kSubscribeState, *subscribed);
    }
    options_.callback(word);
}

}  // namespace tollundra::media::subscriptions
