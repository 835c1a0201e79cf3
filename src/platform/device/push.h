// Push notifications and the badge on the app's icon.
#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

#include "platform/listeners.h"

namespace tollundra {

struct PushNotification {
    QString alert;
    std::optional<QJsonObject> custom;
};

// The form in which notifications travel, from the server and on the command line: `alert` and `custom`. Custom fields
// that are no object are none. Empty when there is no alert text.
std::optional<PushNotification> parsePushNotification(const QJsonObject& object);
QJsonObject pushNotificationObject(const PushNotification& notification);

class Push {
public:
    virtual ~Push() = default;

    // onToken hears the device's token on a later frame, each time this is called, unless the device has none: the
    // token is never empty. Notifications arrive from then on.
    virtual void registerDevice() = 0;
    virtual void setBadge(int count) = 0;

    Listeners<void(const QString&)> onToken;
    Listeners<void(const PushNotification&)> onNotification;
};

Push& push();

}  // namespace tollundra
