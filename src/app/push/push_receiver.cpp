/*
 * Links the device's push service to the app. A token goes into globals() and on to the server; a
 * notification becomes a PushNotice on the stage, unless its conversation is already open.
 * follow() skips the notice and goes straight to what a tap would open.
 */
#include "app/push/push_receiver.h"

#include <QRegularExpression>

#include "app/api.h"
#include "core/app_events.h"
#include "core/navigation.h"
#include "core/records/pm_session.h"

namespace tollundra {
namespace {

std::optional<NotificationCustom> customOf(const PushNotification& notification) {
    if (!notification.custom) return std::nullopt;
    return parseNotificationCustom(*notification.custom);
}

}  // namespace

PushReceiver::PushReceiver() {
    push().onToken.add(*this, [](const QString& token) {
        globals().pushtoken = token;
        api::addPushToken();
    });
    push().onNotification.add(*this, [this](const PushNotification& notification) { onNotification(notification); });
    // Comes after both handlers are added, so that a token or notification that arrives at once
    // finds them.
    push().registerDevice();

    // A notice that came down before the first screen would be left behind it.
    creator::listenOnce(*this, kSceneLoaded, [this] {
        if (notice_) notice_->toFront();
    });
}

// An open conversation shows its new messages itself.
void PushReceiver::onNotification(const PushNotification& notification) {
    const auto conversation = creator::getSceneProperties().pmsession;
    const auto custom = customOf(notification);
    if (conversation && custom && conversation->sessionid == custom->sessionid) return;
    showNotificationPopup(notification);
}

void PushReceiver::follow(const PushNotification& notification) { followNotice(customOf(notification)); }

void PushReceiver::showNotificationPopup(const PushNotification& notification) {
    const auto custom = customOf(notification);
    // Counted here, after the check for an open conversation, so messages the user is already
    // looking at do not raise the badge.
    if (custom && custom->t == NotificationKind::Pm) creator::dispatchEvent(kUpdatePmBadgeCount, 1);
    // Must precede the new notice, which listens for the same event and would dismiss itself.
    creator::dispatchEvent(kRemoveNotificationPopup, {.animate = true});
    notice_ = stage().add<PushNotice>(QString(notification.alert).replace(QRegularExpression("\r?\n"), ". "), custom);
}

}  // namespace tollundra
