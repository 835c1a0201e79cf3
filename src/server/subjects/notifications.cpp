// A player's notification list, and the switches that hold pushes back.
#include "server/model/notifications.h"

#include <QDateTime>
#include <QLocale>

#include "protocol/json.h"
#include "server/dispatch/named.h"
#include "server/dispatch/paging.h"
#include "server/model/listed_users.h"

namespace tollundra::server {
namespace {

// Lists a player's notifications and keeps two sorts of push switches. The list is paged from the
// highest id down, and notificationRecord shapes each row, with its time in the server's local
// zone. The general switches belong to a push token, so reading or changing one goes through
// ownToken first, which refuses a token held by another player. The switch for a single followed
// player is instead a column of the follows row that ties the two players, and needs no token.
QJsonObject notificationRecord(const Row& row) {
    const QDateTime time = QDateTime::fromSecsSinceEpoch(row.integer("created_at"));
    return {{"id", row["id"]},
            {"type", row["type"]},
            {"header", row["header"]},
            {"message", row["message"]},
            {"date", QLocale::c().toString(time, u"d MMM yyyy, HH:mm")},
            {"custom", row["custom"]}};
}

Reply getNotifications(const Call& call) {
    const qint64 userId = call.user().id;
    QJsonObject reply =
        pageReply(call, "notifications", {"SELECT * FROM notifications WHERE user_id = ? ORDER BY id DESC", userId},
                  notificationRecord);
    // This is counted from the "lastNotif" of the request, or from 0 without one, and so does not
    // depend on the page that is shown.
    reply["totalAmount"] = countNotificationsAfter(call, userId, call.params.integerOr("lastNotif", 0));
    return reply;
}

QString ownToken(const Call& call, TokenUse use) {
    QString token = call.params.text("pushtoken");
    admitPushToken(call, token, call.device, use);
    // A token that nobody holds yet passes, as does one the caller holds already. One row under
    // another user id is enough to refuse it.
    if (call.db.exists("SELECT 1 FROM push_tokens WHERE token = ? AND user_id != ?", token, call.user().id)) {
        throw Refusal(Status::Forbidden, "another player's push token");
    }
    return token;
}

Reply getSettings(const Call& call) {
    const QString token = ownToken(call, TokenUse::Read);
    QJsonObject settings;
    // The reply is built from the whole table of switches, and updateSetting looks its key up in
    // the same table, so a new switch there can be both read and set.
    for (const PushSwitch& entry : kPushSwitches) settings[entry.key] = json::yesNo(isPushOn(call, token, entry.topic));
    return settings;
}

Reply updateSetting(const Call& call) {
    const QString key = call.params.text("key");
    const auto* entry = std::ranges::find_if(kPushSwitches, [&](const PushSwitch& one) { return key == one.key; });
    if (entry == kPushSwitches.end()) throw Refusal(Status::BadRequest, "no such setting");
    // This comes before ownToken, so a player who is no moderator is refused before the token is
    // admitted for writing.
    if (entry->topic == Topic::NewModeratorUpload) requireModerator(call.caller);
    const bool on = call.params.flag("val");
    setPushOn(call, ownToken(call, TokenUse::Write), entry->topic, on);
    return on ? "yes" : "no";
}

QJsonObject followedUserRecord(const Row& row) {
    QJsonObject record = listedUserRecord(row);
    // The row must carry "notify", which is not part of the listed user's own columns.
    // getFollowings adds it to its query.
    record["notification"] = json::yesNo(row.flag("notify"));
    return record;
}

Reply getFollowings(const Call& call) {
    if (call.params.text("fetchUdid") != call.user().udid) throw Refusal(Status::Forbidden, "another player's list");
    Sql query = selectListedUsers(call, call.caller,
                                  {.search = call.params.textOr("searchString").trimmed(),
                                   .joins = "JOIN follows AS tie ON tie.followed_id = users.id",
                                   .columns = ", tie.notify"});
    // The text continues the condition that selectListedUsers has begun, hence the leading AND.
    // The id settles the order of equal nickname keys, without which a player could show up on two
    // pages or on none.
    query.add("AND tie.follower_id = ? ORDER BY users.nickname_key, users.id", call.user().id);
    return pageReply(call, "users", query, followedUserRecord);
}

Reply updateFollowing(const Call& call) {
    const User followed = namedPlayer(call, "blocked");
    const bool on = call.params.flag("state");
    // The row exists only while the caller follows the player. If there is none, nothing is
    // updated, and the count of 0 is what tells a stranger from a follower.
    const int changed = call.db.run("UPDATE follows SET notify = ? WHERE follower_id = ? AND followed_id = ?", on,
                                    call.user().id, followed.id);
    if (changed == 0) throw Refusal(Status::Forbidden, "not a follower");
    return on ? "Activated" : "Deactivated";
}

}  // namespace

Subject notificationsSubject() {
    // The two actions that change a switch are the ones without Kind::Read.
    return {.actions = {
                {"get_notifications", Access::Player, getNotifications, Kind::Read},
                {"get_notification_settings", Access::Player, getSettings, Kind::Read},
                {"update_notification_settings", Access::Player, updateSetting},
                {"get_followingsWithNotifications", Access::Player, getFollowings, Kind::Read},
                {"updateNewUploadNotification", Access::Player, updateFollowing},
            }};
}

}  // namespace tollundra::server
