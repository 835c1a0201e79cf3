#include "core/records/notification_custom.h"

#include "protocol/json.h"

namespace tollundra {
namespace {

std::optional<NotificationKind> parseKind(const QJsonValue& value) {
    using enum NotificationKind;
    static const QMap<QString, NotificationKind> kKinds{
        {"snapshot", Snapshot},       {"news", News}, {"ad", Ad},          {"pm", Pm}, {"seed", Seed},
        {"reportNotif", ReportNotif}, {"user", User}, {"warning", Warning}};
    if (!value.isString()) return std::nullopt;
    return kKinds.value(value.toString(), Other);
}

}  // namespace

NotificationCustom parseNotificationCustom(const QJsonObject& object) {
    return {.t = parseKind(object["t"]),
            .url = json::text(object["url"]),
            .sessionid = json::text(object["sessionid"]),
            .udid = json::text(object["udid"]),
            .id = json::text(object["id"]),
            .user = json::text(object["user"])};
}

}  // namespace tollundra
