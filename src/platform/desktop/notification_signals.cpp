#include "platform/desktop/notification_signals.h"

#include "platform/desktop/desktop_notifications.h"

namespace tollundra {

void NotificationSignals::actionInvoked(uint id, const QString& action) {
    if (action == kNoticeAction) owner_.onClicked.notify(id);
}

void NotificationSignals::notificationClosed(uint id, uint /*reason*/) { owner_.onClosed.notify(id); }

}  // namespace tollundra
