// The desktop's notification service, spoken over the session bus: notices with the app's name and icon, each of
// which opens something when it is clicked.
#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "platform/listeners.h"

class QDBusServiceWatcher;

namespace tollundra {

class NotificationSignals;

class DesktopNotifications {
public:
    // Throws std::runtime_error when there is no session bus, or no notification service on it.
    DesktopNotifications();
    ~DesktopNotifications();
    DesktopNotifications(const DesktopNotifications&) = delete;
    DesktopNotifications& operator=(const DesktopNotifications&) = delete;

    struct Notice {
        QString appName;
        QString summary;
        QString body;  // Plain text.
    };
    // `onShown` hears the notice's id from the event loop, or nothing when the service has failed.
    void show(Owner owner, const Notice& notice, std::function<void(std::optional<uint> id)> onShown);

    // Its default action: the notice as a whole was clicked. The token, where the service gives one, lets the window
    // that the click opens come to the front.
    Listeners<void(uint id, const QString& activationToken)> onClicked;
    Listeners<void(uint id)> onClosed;
    // Another program now serves the notices, or none: the ids of the earlier ones mean nothing any more.
    Listeners<void()> onServiceChanged;

private:
    std::unique_ptr<NotificationSignals> signals_;
    std::unique_ptr<QDBusServiceWatcher> serviceWatcher_;
    bool takesMarkup_ = false;
};

}  // namespace tollundra
