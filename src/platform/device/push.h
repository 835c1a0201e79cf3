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

class Push {
public:
    virtual ~Push() = default;

    // onToken hears the device's token on a later frame, each time this is called. Notifications arrive from then on.
    virtual void registerDevice() = 0;
    virtual void setBadge(int count) = 0;

    Listeners<void(const QString&)> onToken;
    Listeners<void(const PushNotification&)> onNotification;
};

Push& push();

}  // namespace tollundra
