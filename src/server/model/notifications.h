// Telling a player that something happened: a row in their notification list, and a push to their devices.
#pragma once

#include "server/model/push.h"

namespace tollundra::server {

struct Notification {
    Topic topic;
    // Also selects the row's icon in the app.
    QString header;
    QString message;
    // As Push::custom.
    QJsonObject custom;
};

// `id` is an upload's id or a video's.
inline QJsonObject opensUpload(const QString& id) { return {{"t", "seed"}, {"id", id}}; }
inline QJsonObject opensUpload(qint64 id) { return opensUpload(QString::number(id)); }
inline QJsonObject opensUser(const QString& udid) { return {{"t", "user"}, {"user", udid}}; }

// The row is always stored; the push obeys each device's switches.
void notify(const Context& context, qint64 userId, const Notification& notification);

// For the topics that devices subscribe to, whether or not anybody is logged in there.
void notifySubscribers(const Context& context, const Notification& notification);

qint64 countNotificationsAfter(const Context& context, qint64 userId, qint64 lastSeenId);

// The beginning of `text` on one line, with ".." where it was cut.
QString excerpt(const QString& text, qsizetype mostCharacters = 100);

}  // namespace tollundra::server
