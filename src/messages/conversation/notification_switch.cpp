#include "messages/conversation/notification_switch.h"

#include "core/alerts/alerts.h"
#include "core/display/spinner.h"
#include "framework/widgets/button.h"

namespace tollundra::messages {

NotificationSwitch::NotificationSwitch(Conversation& conversation) : conversation_(conversation) {
    showButtons(conversation_.record().notifications);
}

// In a state that the server did not name, both lie in place, and the one that turns notifications on is on top.
void NotificationSwitch::showButtons(std::optional<bool> isOn) {
    removeChildren();
    for (const bool buttonIsOn : {true, false}) {
        if (isOn == !buttonIsOn) continue;
        add<Button>(At::center(0, 0), buttonIsOn ? "pm_notifications_on" : "pm_notifications_off", 31, 31, *this,
                    [this, buttonIsOn] { set(!buttonIsOn); });
    }
}

void NotificationSwitch::set(bool on) {
    const auto confirm = [this, on] {
        creator::showAlert(on ? "Notifications on" : "Notifications off",
                           on ? "You will now receive a notification when a new PM has been received in this session."
                              : "You will not be notified of new PMs in this session.");
        showButtons(on);
    };
    removeChildren();
    creator::makeSprite(*this, 0, 0);
    conversation_.setNotifications(on, {*this, confirm});
}

}  // namespace tollundra::messages
