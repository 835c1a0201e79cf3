/*
 * Draws the follow button for a state it is given, and sends the request that toggles following.
 * The two halves meet in the caller, which hears each new state through `onState` and can hand it
 * to show().
 */
#include "framework/people/follow_button.h"

#include "core/alerts/alerts.h"
#include "core/alerts/prompts.h"
#include "core/display/spinner.h"
#include "framework/people/social_api.h"

namespace tollundra {

FollowButton::FollowButton(FollowState state, FollowButtonOptions options) : options_(std::move(options)) {
    // While the spinner shows there is no Button to take a touch, so the group itself keeps it
    // from what lies beneath.
    swallowTouches();
    show(state);
}

void FollowButton::show(FollowState state) {
    removeChildren();
    if (state == FollowState::Unknown) return;
    // Loading shares the "following" picture: a variant of "-big" gives "following-big-empty.png".
    const QString images = (state == FollowState::NotFollowing ? "follow" : "following") + options_.variant;
    if (state == FollowState::Loading) {
        add<Image>(At::topLeft(0, 0), images + "-empty.png", options_.width, options_.height);
        creator::makeSprite(*this, options_.width / 2, options_.height / 2, {.scale = options_.spinnerScale});
    } else {
        add<Button>(ButtonOptions{.images = images,
                                  .width = options_.width,
                                  .height = options_.height,
                                  .handOver = options_.handOver,
                                  .onRelease = options_.onRelease});
    }
}

bool mayApproach(const QString& udid) {
    if (!creator::isGameCenter()) return false;
    // An empty udid is what marks a ghost.
    if (udid.isEmpty()) creator::showAlert("", "This user is a ghost and can not be followed.");
    return !udid.isEmpty();
}

void toggleFollow(const Owner& owner, const QString& udid, const std::function<void(FollowState)>& onState) {
    if (!mayApproach(udid)) return;
    api::user_subscribe(owner, udid, onState);
    onState(FollowState::Loading);
}

}  // namespace tollundra
