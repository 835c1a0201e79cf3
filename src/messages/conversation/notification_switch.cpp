#include "messages/conversation/notification_switch.h"

#include "core/alerts/alerts.h"
#include "core/display/spinner.h"
#include "framework/widgets/button.h"

namespace tollundra::messages {

NotificationSwitch::NotificationSwitch(Conversation& conversation) : conversation_(conversation) {
    showButtons(conversation_.record().notifications);
}

// Each bell pictures a state, and a tap on it turns to the other. The one that turns notifications off lies in place
// unless they are known to be off, the one that turns them on unless they are known to be on; in a state that the
// server did not name both do, and the latter, placed last, is on top.
void NotificationSwitch::showButtons(std::optional<bool> isOn) {
    removeChildren();
    const auto addBell = [this](const QString& images, bool turnsOn) {
        add<Button>(At::center(0, 0), images, 31, 31, *this, [this, turnsOn] { set(turnsOn); });
    };
    const bool knownOn = isOn == true;
    const bool knownOff = isOn == false;
    if (!knownOff) addBell("pm_notifications_on", false);
    if (!knownOn) addBell("pm_notifications_off", true);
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
