/*
 * Passes the notification service's signals on to the owner's listeners, keeping each activation
 * token under its notice's id until an action or the closing removes it.
 */
#include "platform/desktop/notification_signals.h"

#include "platform/desktop/desktop_notifications.h"

namespace tollundra {

void NotificationSignals::actionInvoked(uint id, const QString& action) {
    // Without a token, the click is still reported, with an empty string.
    const auto token = activationTokens_.extract(id);
    if (action == kNoticeAction) owner_.onClicked.notify(id, token ? token.mapped() : QString());
}

void NotificationSignals::notificationClosed(uint id, uint /*reason*/) {
    activationTokens_.erase(id);
    owner_.onClosed.notify(id);
}

void NotificationSignals::activationToken(uint id, const QString& token) { activationTokens_[id] = token; }

}  // namespace tollundra
