/*
 * Limits uploads by the times of the completed ones, which are kept in the app data.
 * noteCompletedUpload() appends to that list, so its front is the oldest entry, and the strip
 * counts down to the moment when that one expires.
 */
#include "uploads/posting/rate_limit.h"

#include "core/app_data.h"
#include "core/app_info.h"
#include "platform/display/shapes.h"
#include "platform/display/text.h"
#include "platform/time/timers.h"

namespace tollundra::uploads {
namespace {

constexpr double kStripHeight = 30;

std::chrono::seconds stillCountsFor(qint64 uploadTime) {
    // With a window of 900 seconds, an upload made 120 seconds ago counts for another 780.
    return appInfo().uploadExhaustData.within_time - std::chrono::seconds(unixTime() - uploadTime);
}

std::chrono::seconds remainingWait() {
    const auto& times = appdata().last_uploads;
    return times.empty() ? 0s : stillCountsFor(times.front());
}

}  // namespace

void noteCompletedUpload() {
    appdata().last_uploads.push_back(unixTime());
    creator::updateAppData();
}

// True means that the limit is reached and the user has to wait.
bool checkRateLimit() {
    auto& times = appdata().last_uploads;
    std::erase_if(times, [](qint64 time) { return stillCountsFor(time) <= 0s; });
    creator::updateAppData();
    return !times.empty() && std::ssize(times) >= appInfo().uploadExhaustData.max_amount;
}

QString waitingText(std::chrono::seconds remaining) {
    // Exactly 60 seconds stay seconds. Above that, minutes are cut down, so 119 seconds read "1
    // minute".
    const bool inMinutes = remaining > 1min;
    const qint64 amount = inMinutes ? remaining / 1min : remaining.count();
    return QString::number(amount) + (inMinutes ? " minute" : " second") + (amount == 1 ? "" : "s");
}

CountdownStrip::CountdownStrip(const QRectF& frame) {
    const auto& strip = add<Rect>(frame.left(), frame.bottom() - kStripHeight, frame.width(), kStripHeight, black(100));
    text_ = add<Text>(At::center(strip.centerX(), strip.centerY()), QString(), Font::light(11), QColor(208, 122, 122),
                      TextBox{.width = 220, .align = Align::Center});
    // Called once directly, since the timer's first tick comes a second later.
    showRemaining();
    every(*this, 1s, [this] { remainingWait() > 0s ? showRemaining() : remove(); });
}

void CountdownStrip::showRemaining() {
    text_->setText("Seems like you're uploading a bit too quick. Please try again in " + waitingText(remainingWait()) +
                   '.');
}

}  // namespace tollundra::uploads
