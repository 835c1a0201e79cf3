// Registers the device for push notifications, and shows those that arrive while the app runs.
#pragma once

#include "app/push/push_notice.h"
#include "platform/device/push.h"

namespace tollundra {

class PushReceiver : Lifetime {
public:
    PushReceiver();

    void showNotificationPopup(const PushNotification& notification);
    // As a tap on its notice.
    static void follow(const PushNotification& notification);

private:
    void onNotification(const PushNotification& notification);

    Ref<PushNotice> notice_;
};

}  // namespace tollundra
