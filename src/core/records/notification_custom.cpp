/*
 * Turns the custom fields of a notification from JSON into a NotificationCustom, with the word
 * under "t" looked up in a fixed table.
 */
#include "core/records/notification_custom.h"

#include "protocol/json.h"

namespace tollundra {

NotificationKind notificationKindOf(const QString& word) {
    using enum NotificationKind;
    static const QMap<QString, NotificationKind> kKinds{
        {"snapshot", Snapshot},       {"news", News}, {"ad", Ad},          {"pm", Pm}, {"seed", Seed},
        {"reportNotif", ReportNotif}, {"user", User}, {"warning", Warning}};
    // The lookup is case-sensitive, so "PM" is Other.
    return kKinds.value(word, Other);
}

NotificationCustom parseNotificationCustom(const QJsonObject& object) {
    // An absent or non-text "t" leaves the kind empty, while an unlisted word such as "poll" gives
    // Other.
    const QJsonValue kind = object["t"];
    return {.t = kind.isString() ? std::optional(notificationKindOf(kind.toString())) : std::nullopt,
            .url = json::text(object["url"]),
            .sessionid = json::text(object["sessionid"]),
            .udid = json::text(object["udid"]),
            .id = json::text(object["id"]),
            .user = json::text(object["user"])};
}

}  // namespace tollundra
