// The server actions of the notification list and the push settings.
#pragma once

#include "core/network/request.h"
#include "core/records/listed_user.h"
#include "core/records/notification_custom.h"
#include "framework/lists/pager.h"

namespace tollundra::messages {

struct NotificationRecord {
    qint64 id = 0;
    NotificationKind kind = NotificationKind::Other;
    bool opensNothing = false;  // A warning or a neutral note.
    QString header;
    QString message;
    QString date;
    NotificationCustom custom;
};

struct NotificationPage : RecordPage<NotificationRecord> {
    qint64 totalAmount = 0;  // How many of all the user's notifications are new.
};

struct FollowedUser : ListedUser {
    bool notification = false;  // Whether the user is told of this one's new uploads.
};
using FollowedPage = RecordPage<FollowedUser>;

// By the settings' keys.
using PushSettings = QMap<QString, bool>;

namespace api {

// Those with an id above `lastNotif` count as new.
void getNotifications(Owner owner, qint64 lastNotif, PageRange range, OnReply<NotificationPage> done);

void getNotificationSettings(Owner owner, OnReply<PushSettings> done);
void getFollowingsWithNotifications(Owner owner, const QString& search, PageRange range, OnReply<FollowedPage> done);

// Both answer with the state that is now stored.
void updateNotificationSettings(Owner owner, const QString& key, bool on, OnReply<bool> done);
void updateNewUploadNotification(Owner owner, const QString& udid, bool on, OnReply<bool> done);

}  // namespace api
}  // namespace tollundra::messages
