// What launched the app, if not the user's own tap.
#pragma once

#include <QString>
#include <optional>

#include "platform/device/push.h"

namespace tollundra {

struct LaunchOptions {
    QString link;
    std::optional<PushNotification> notification;
};

}  // namespace tollundra
