/*
 * Sends the activity update at construction, on a repeating timer, and whenever
 * `kUpdateAppActivity` is dispatched.
 */
#include "app/login/activity_ping.h"

#include "app/api.h"
#include "core/app_events.h"
#include "platform/time/timers.h"

namespace tollundra {

ActivityPing::ActivityPing() {
    restartTimer();
    creator::addRuntimeListener(*this, kUpdateAppActivity, api::updateActivity);
    api::updateActivity();
}

void ActivityPing::restartTimer() {
    // The old timer ends first, so that two periods do not run side by side.
    timer_.cancel();
    timer_ = every(*this, appInfo().backgroundRefreshTime, api::updateActivity);
}

}  // namespace tollundra
