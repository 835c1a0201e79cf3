/*
 * Turns the actions of the notification list and the push settings into server requests, and the
 * JSON replies into records. Each request goes through creator::ask with its owner, the action and
 * parameters, a reader for the reply and the callback for the result. Lists are read as pages with
 * one parser per record, while the two updates boil the reply down to a flag.
 */
#include "messages/notifications/api.h"

#include "core/globals.h"
#include "core/network/page_reply.h"
#include "core/network/replies.h"

namespace tollundra::messages::api {
namespace {

NotificationRecord parseNotification(const QJsonObject& object) {
    const QString type = json::text(object["type"]);
    // The custom data arrives as JSON inside a string and needs a parse of its own. If that fails,
    // an empty object stands in, so the notification is still listed.
    const QJsonObject custom = json::parseObject(json::text(object["custom"]).toUtf8()).value_or(QJsonObject());
    return {.id = json::integer(object["id"]),
            .kind = notificationKindOf(type),
            .opensNothing = type == "warning" || type == "neutral",
            .header = json::text(object["header"]),
            .message = json::text(object["message"]),
            .date = json::text(object["date"]),
            .custom = parseNotificationCustom(custom)};
}

std::optional<NotificationPage> parseNotificationPage(const QJsonObject& reply) {
    auto page = reply::pageIn<NotificationPage>(reply, "notifications", parseNotification);
    // The total stands beside the list in the reply, so it is added once the page has been read.
    // If no page could be read, the empty optional is passed on.
    if (page) page->totalAmount = json::integer(reply["totalAmount"]);
    return page;
}

FollowedUser parseFollowedUser(const QJsonObject& object) {
    // The braces fill the ListedUser base first and then the added field.
    return {parseListedUser(object), json::flag(object["notification"])};
}

std::optional<FollowedPage> parseFollowedPage(const QJsonObject& reply) {
    return reply::pageIn<FollowedPage>(reply, "users", parseFollowedUser);
}

// Takes over whatever keys the reply has; the settings screen picks out those that it has a switch
// for.
PushSettings parseSettings(const QJsonObject& reply) {
    PushSettings settings;
    for (const QString& key : reply.keys()) settings[key] = json::flag(reply[key]);
    return settings;
}

}  // namespace

void getNotifications(Owner owner, qint64 lastNotif, PageRange range, OnReply<NotificationPage> done) {
    const QJsonObject params{{"lastNotif", lastNotif}, {"start", range.start}, {"pop", range.pop}};
    creator::ask(std::move(owner), {"get_notifications", params}, reply::object(parseNotificationPage),
                 std::move(done));
}

void getNotificationSettings(Owner owner, OnReply<PushSettings> done) {
    creator::ask(std::move(owner), {"get_notification_settings", {{"pushtoken", globals().pushtoken}}},
                 reply::object(parseSettings), std::move(done));
}

void getFollowingsWithNotifications(Owner owner, const QString& search, PageRange range, OnReply<FollowedPage> done) {
    const QJsonObject params{
        {"searchString", search}, {"fetchUdid", globals().udid}, {"start", range.start}, {"pop", range.pop}};
    creator::ask(std::move(owner), {"get_followingsWithNotifications", params}, reply::object(parseFollowedPage),
                 std::move(done));
}

void updateNotificationSettings(Owner owner, const QString& key, bool on, OnReply<bool> done) {
    const QJsonObject params{{"pushtoken", globals().pushtoken}, {"key", key}, {"val", json::yesNo(on)}};
    // The flag tells whether the reply was "yes", which is the stored state and not a sign of
    // success: a setting that was duly switched off gives false.
    creator::ask(std::move(owner), {"update_notification_settings", params}, reply::says("yes"), std::move(done));
}

void updateNewUploadNotification(Owner owner, const QString& udid, bool on, OnReply<bool> done) {
    // This action has a word of its own for the state that is on, so "Activated" gives true here,
    // not "yes".
    creator::ask(std::move(owner), {"updateNewUploadNotification", {{"blocked", udid}, {"state", json::yesNo(on)}}},
                 reply::says("Activated"), std::move(done));
}

}  // namespace tollundra::messages::api
