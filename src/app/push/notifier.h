// The program without a window: it shows a device's push notifications on the desktop while no window of the app is
// open on its data folder, and a click on one launches the app on that notification's screen.
#pragma once

#include <QObject>
#include <deque>
#include <map>
#include <set>

#include "app/launch/options.h"
#include "platform/desktop/desktop_notifications.h"
#include "platform/desktop/push_queue_client.h"
#include "platform/net/http_client.h"
#include "platform/net/network_transport.h"
#include "platform/time/millis.h"

namespace tollundra {

// How a click launches the app: the options of the notifier that say where, and the notification.
QStringList launchArguments(const Options& notifier, const PushNotification& notification);

class Notifier {
public:
    // `token` is the device's push token, never empty; `site` is "" for the sample community on this machine, and
    // `program` "" for this program. Throws when the notifications cannot be shown.
    Notifier(Options options, const QString& dataDir, QString token, QString site, const QString& program);

private:
    void poll();
    void waitFor(Millis pause);
    QString currentSite() const;
    void receive(const HttpReply& reply);
    void showNext();
    void backOff();
    void launch(uint id, const QString& activationToken);

    Options options_;
    QString site_;
    QString program_;
    DesktopNotifications notifications_;
    PushQueueClient queue_;
    NetworkTransport transport_;
    HttpClient http_{transport_};
    QObject timers_;
    Millis pause_;
    std::deque<FetchedPush> unshown_;
    std::map<uint, PushNotification> shown_;
    int count_ = 0;
    std::set<std::pair<int, QByteArray>> refusalsSaid_;
    Lifetime lifetime_;  // Goes first: nothing that is on its way reaches the rest.
};

}  // namespace tollundra
