// What the system tells the app about its life.
#pragma once

#include <QString>

#include "platform/device/push.h"
#include "platform/listeners.h"

namespace tollundra {

struct SystemEvents {
    // Once, when the app has been constructed.
    Listeners<void()> onStart;
    // The app is back from being minimised, or from the game network's sign-in sheet.
    Listeners<void()> onResume;
    // A link was handed to the running app, as raw text.
    Listeners<void(const QString&)> onOpenLink;
    // A notification's notice outside the app was clicked while the app ran.
    Listeners<void(const PushNotification&)> onOpenNotification;
};

SystemEvents& systemEvents();

}  // namespace tollundra
