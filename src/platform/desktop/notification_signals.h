// What the session bus hands the notification service's signals to: it hands them only to slots.
#pragma once

#include <QObject>
#include <map>

namespace tollundra {

class DesktopNotifications;

// The action that every notice has: a click on the notice as a whole.
inline constexpr char kNoticeAction[] = "default";

class NotificationSignals : public QObject {
    Q_OBJECT

public:
    explicit NotificationSignals(DesktopNotifications& owner) : owner_(owner) {}

public Q_SLOTS:
    void actionInvoked(uint id, const QString& action);
    void notificationClosed(uint id, uint reason);
    void activationToken(uint id, const QString& token);

private:
    DesktopNotifications& owner_;
    std::map<uint, QString> activationTokens_;  // Each comes just before its action.
};

}  // namespace tollundra
