/*
 * Stores notifications and hands them on as pushes. notify() does both for one player;
 * notifySubscribers() starts from device tokens and goes through notify() for those with a player
 * behind them. The other functions count a player's newer rows and shorten texts for messages.
 */
#include "server/model/notifications.h"

#include <set>

#include "protocol/json.h"

namespace tollundra::server {

void notify(const Context& context, qint64 userId, const Notification& notification) {
    context.db.run(
        "INSERT INTO notifications (user_id, type, header, message, custom, created_at) VALUES (?, ?, ?, ?, ?, ?)",
        userId, notification.custom["t"].toString(), notification.header, notification.message,
        QString::fromUtf8(json::serialize(notification.custom)), context.now);
    pushToUser(context, userId, notification.topic, {notification.message, notification.custom});
}

void notifySubscribers(const Context& context, const Notification& notification) {
    // A set, so that a player with several subscribed devices gets one row and not one for each
    // device.
    std::set<qint64> players;
    for (const QString& token : subscribersOf(context, notification.topic)) {
        // A token without a user yields 0; that device gets the push alone, as there is no list to
        // add a row to.
        if (const qint64 player = context.db.integer("SELECT user_id FROM push_tokens WHERE token = ?", token)) {
            players.insert(player);
        } else {
            pushToDevice(context, token, notification.topic, {notification.message, notification.custom});
        }
    }
    for (const qint64 player : players) notify(context, player, notification);
}

qint64 countNotificationsAfter(const Context& context, qint64 userId, qint64 lastSeenId) {
    return context.db.integer("SELECT count(*) FROM notifications WHERE user_id = ? AND id > ?", userId, lastSeenId);
}

QString excerpt(const QString& text, qsizetype mostCharacters) {
    const QString line = text.simplified();
    // Counted in whole code points, so that the cut cannot split a surrogate pair. The dots come
    // on top of the limit: "hello world" cut at 6 loses its trailing space and becomes "hello..".
    const std::u32string characters = line.toStdU32String();
    if (std::ssize(characters) <= mostCharacters) return line;
    return QString::fromUcs4(characters.data(), mostCharacters).trimmed() + "..";
}

}  // namespace tollundra::server
