/*
 * Looks at the row's place at the start and at the end of a wait, but not in between.
 */
#include "uploads/stream/dwell_watch.h"

#include "framework/widgets/table_view.h"
#include "platform/time/timers.h"

namespace tollundra::uploads {
namespace {

constexpr Millis kDwellTime = 2500ms;
constexpr std::chrono::seconds kGapBetweenViews = 120s;
constexpr double kWatchPointRise = 100;  // Above the row's bottom edge: about where its pictures end.

}  // namespace

void DwellWatch::start() {
    if (!timer_.isActive() && isInSight()) timer_ = after(*this, kDwellTime, [this] { finish(); });
}

bool DwellWatch::isInSight() const {
    // With the table at 50 and the row's bottom at 400, the watched point is at 350.
    const double y = row_.table().frame().top() + row_.bottom() - kWatchPointRise;
    return row_.view() && 0 < y && y < screenHeight();
}

void DwellWatch::finish() {
    // viewedAt_ starts at 0, which lets the first view through; the next needs a gap of at least
    // 121 seconds.
    if (!isInSight() || unixTime() - viewedAt_ <= kGapBetweenViews.count()) return;
    viewedAt_ = unixTime();
    onViewed_();
}

}  // namespace tollundra::uploads
