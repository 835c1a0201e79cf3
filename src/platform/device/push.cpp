/*
 * Turns notifications into JSON and back.
 */
#include "platform/device/push.h"

#include "protocol/json.h"

namespace tollundra {

std::optional<PushNotification> parsePushNotification(const QJsonObject& object) {
    const auto alert = json::optionalText(object["alert"]);
    if (!alert) return std::nullopt;
    const QJsonObject custom = object["custom"].toObject();
    // An object without fields counts as none, so `{"alert": "Hi", "custom": {}}` is written back
    // as `{"alert": "Hi"}`. toObject() makes the same empty object of a value of another type.
    return PushNotification{*alert, custom.isEmpty() ? std::nullopt : std::optional(custom)};
}

QJsonObject pushNotificationObject(const PushNotification& notification) {
    QJsonObject object{{"alert", notification.alert}};
    if (notification.custom) object["custom"] = *notification.custom;
    return object;
}

}  // namespace tollundra
