/*
 * Judges from the age of a user's last activity whether they are online, and keeps an object's
 * alpha swinging.
 */
#include "framework/people/online_status.h"

#include "core/app_info.h"
#include "core/globals.h"
#include "core/viewer.h"
#include "platform/random.h"
#include "platform/time/tween.h"

namespace tollundra {
namespace {

// How late an activity ping may be.
constexpr auto kGrace = 8s;
constexpr double kFadedAlpha = 0.6;

}  // namespace

bool isOnline(const QString& udid, std::optional<double> status) {
    // Without a status even the viewer counts as offline, whatever their setting.
    if (!status) return false;
    if (isViewer(udid)) return globals().accountSettings.statusBadge.value_or(true);
    // With a refresh time of 30 s, a status of 38 is still online and 39 is not.
    return std::chrono::duration<double>(*status) <= appInfo().backgroundRefreshTime + kGrace;
}

void pulse(DisplayObject& object) {
    // Each fade starts the next on arrival, and the object owns that callback.
    tweenTo(object,
            {.time = Millis(randomBetween(400, 1100)),
             .delay = Millis(randomBetween(300, 700)),
             .ease = Ease::InOutQuad,
             .alpha = object.alpha() < 1 ? 1 : kFadedAlpha},
            {object, [&object] { pulse(object); }});
}

}  // namespace tollundra
