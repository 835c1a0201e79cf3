// What a notification is about: the custom fields of a push, or of a row of the notification list.
#pragma once

#include <QString>
#include <optional>

class QJsonObject;

namespace tollundra {

enum class NotificationKind { Snapshot, News, Ad, Pm, Seed, ReportNotif, User, Warning, Other };

struct NotificationCustom {
    std::optional<NotificationKind> t;

    QString url;        // Ad: the address to open.
    QString sessionid;  // Pm: the conversation,
    QString udid;       // and the player whom the message is for.
    QString id;         // Seed: an upload's or a video's id. ReportNotif: the report's.
    QString user;       // User: a player id.

    // Never sent. A link that launched the app sets it, so that a missing upload leads to the upload list.
    bool resetAppOnFailure = false;
};

NotificationKind notificationKindOf(const QString& word);
NotificationCustom parseNotificationCustom(const QJsonObject& object);

}  // namespace tollundra
