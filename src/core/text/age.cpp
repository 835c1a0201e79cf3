/*
 * Words an age in a unit that grows with it, rounded down to whole units.
 */
#include "core/text/age.h"

namespace tollundra {

QString ageLabel(qint64 seconds) {
    constexpr qint64 kMinute = 60;
    constexpr qint64 kHour = 60 * kMinute;
    constexpr qint64 kDay = 24 * kHour;
    constexpr qint64 kMonth = 2'629'743;
    constexpr qint64 kYear = 31'556'926;
    const auto in = [seconds](qint64 unit, const char* name) {
        const qint64 count = seconds / unit;
        return QString("%1 %2%3 ago").arg(count).arg(name, count == 1 ? "" : "s");
    };
    // The limits are inclusive: 60 gives "60s ago" and 61 gives "1 minute ago". A count from in()
    // is therefore at least 1.
    if (seconds <= kMinute) return QString("%1s ago").arg(seconds);
    if (seconds <= kHour) return in(kMinute, "minute");
    if (seconds <= kDay) return in(kHour, "hour");
    if (seconds <= 2 * kDay) return "Yesterday";
    if (seconds <= kMonth) return in(kDay, "day");
    return seconds <= kYear ? in(kMonth, "month") : in(kYear, "year");
}

}  // namespace tollundra
