#include "uploadpage/comments/comment.h"

#include "protocol/json.h"

namespace tollundra::uploadpage {

std::optional<Comment> parseComment(const QJsonObject& object) {
    const auto id = json::optionalInteger(object["id"]);
    const auto author = parseUserSummary(object);
    if (!id || !author) return std::nullopt;
    const QString message = json::text(object["message"]);
    const Draft reply{.initial = mentionOf(*author) + ' '};
    return Comment{.id = *id,
                   .author = *author,
                   .userid = json::integer(object["userid"]),
                   .message = message,
                   .points = json::count(object["points"]),
                   .vote = std::clamp(json::count(object["vote"]), -1, 1),
                   .diff = json::count(object["diff"]),
                   .isWarning = object["status"] == "warning",
                   .reply = reply,
                   .warningReply = reply,
                   .edit = {.initial = message}};
}

QString mentionOf(const UserSummary& user) { return '@' + user.nickname + ','; }

QString commentAge(qint64 seconds) {
    constexpr qint64 kMinute = 60;
    constexpr qint64 kHour = 60 * kMinute;
    constexpr qint64 kDay = 24 * kHour;
    constexpr qint64 kMonth = 2'629'743;
    constexpr qint64 kYear = 31'556'926;
    const auto in = [seconds](qint64 unit, const char* name) {
        const qint64 count = seconds / unit;
        return QString("%1 %2%3 ago").arg(count).arg(name, count == 1 ? "" : "s");
    };
    if (seconds <= kMinute) return QString("%1s ago").arg(seconds);
    if (seconds <= kHour) return in(kMinute, "minute");
    if (seconds <= kDay) return in(kHour, "hour");
    if (seconds <= 2 * kDay) return "Yesterday";
    if (seconds <= kMonth) return in(kDay, "day");
    return seconds <= kYear ? in(kMonth, "month") : in(kYear, "year");
}

QString collapseLineBreaks(QString text) {
    for (const QString run : {"\r\r\r", "\r\r\n", "\r\n\r", "\r\n\n", "\n\r\r", "\n\r\n", "\n\n\r", "\n\n\n"}) {
        text.replace(run, QString(run).remove(1, 1));
    }
    return text;
}

}  // namespace tollundra::uploadpage
