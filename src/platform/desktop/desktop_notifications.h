// The desktop's notification service, spoken over the session bus: notices with the app's name and icon, each of
// which opens something when it is clicked.
#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "platform/listeners.h"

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

    // Its default action: the notice as a whole was clicked.
    Listeners<void(uint id)> onClicked;
    Listeners<void(uint id)> onClosed;

private:
    std::unique_ptr<NotificationSignals> signals_;
    bool takesMarkup_ = false;
};

}  // namespace tollundra
