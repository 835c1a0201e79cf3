#include "messages/conversation/notification_switch.h"

#include "core/alerts/alerts.h"
#include "core/display/spinner.h"
#include "framework/widgets/button.h"

namespace tollundra::messages {

NotificationSwitch::NotificationSwitch(Conversation& conversation) : conversation_(conversation) { showButton(); }

void NotificationSwitch::showButton() {
    const bool isOn = conversation_.record().notifications;
    removeChildren();
    add<Button>(At::center(0, 0), isOn ? "pm_notifications_on" : "pm_notifications_off", 31, 31, *this,
                [this, isOn] { set(!isOn); });
}

void NotificationSwitch::set(bool on) {
    const auto confirm = [this, on] {
        creator::showAlert(on ? "Notifications on" : "Notifications off",
                           on ? "You will now receive a notification when a new PM has been received in this session."
                              : "You will not be notified of new PMs in this session.");
        showButton();
    };
    removeChildren();
    creator::makeSprite(*this, 0, 0);
    conversation_.setNotifications(on, {*this, confirm});
}

}  // namespace tollundra::messages
