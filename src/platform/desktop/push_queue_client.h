// The device's side of the companion server's push queue, which the app and its notifier share through the data
// folder. One of them at a time takes the pushes. A push leaves the server's queue only with the fetch after the one
// that brought it, which names it as shown or handed on: so none is lost when a process is killed in between, and the
// record of what was shown, kept in the folder, keeps the other from showing it again.
#pragma once

#include <optional>
#include <vector>

#include "platform/device/push.h"
#include "platform/net/http.h"
#include "protocol/file_lock.h"

namespace tollundra {

// The installation's token, kept in the data folder and made at first use. Empty when the file holds nothing but
// blanks, as for a device that has no token: nothing is queued for it.
QString pushTokenIn(const QString& dataDir);

struct FetchedPush {
    qint64 id = 0;
    PushNotification notification;
};

class PushQueueClient {
public:
    PushQueueClient(const QString& dataDir, QString token, QString identifier);

    // Whether this process takes the pushes now. It does so until it lets them go, or ends.
    bool takeTurn();
    void letGo();

    // Names what was handled since the last fetch.
    HttpRequest fetchRequest(const QString& site) const;
    // Empty unless the reply is sound. What the request named has then left the server's queue.
    std::optional<std::vector<FetchedPush>> receive(const HttpReply& reply);
    // Once a push has been shown or handed on.
    void handled(qint64 id);

    const QString& token() const { return token_; }

private:
    void save() const;

    QString lockPath_;
    QString recordPath_;
    QString token_;
    QString identifier_;
    std::optional<FileLock> turn_;
    QList<qint64> handled_;
};

}  // namespace tollundra
