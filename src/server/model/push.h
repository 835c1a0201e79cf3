// Push notifications: the devices' tokens, their switches, and the queue that each device empties.
#pragma once

#include <array>

#include "server/model/users.h"

namespace tollundra::server {

// What a push is about. Each but Warning and Announcement has a switch on the device.
enum class Topic {
    NewFollower,
    NewPrivateMessage,
    UploadApproved,
    NewRating,
    NewComment,
    NewUploadByFollowed,
    NewCommentReply,
    ReportProcessed,
    NewModeratorUpload,
    News,
    Updates,
    Warning,
    // From the host, to every device.
    Announcement,
};

struct PushSwitch {
    Topic topic;
    const char* key;
    bool isOnAtFirst = true;
};

inline constexpr std::array<PushSwitch, 11> kPushSwitches{{
    {Topic::NewFollower, "newfollower"},
    {Topic::NewPrivateMessage, "newprivatemessage"},
    {Topic::UploadApproved, "uploadapproved"},
    {Topic::NewRating, "newrating"},
    {Topic::NewComment, "newcomment"},
    {Topic::NewUploadByFollowed, "newsubscriberseed"},
    {Topic::NewCommentReply, "newcommentreply"},
    {Topic::ReportProcessed, "reportprocessed"},
    {Topic::NewModeratorUpload, "newmoderatorupload"},
    {Topic::News, "news", false},
    {Topic::Updates, "updates", false},
}};

struct Push {
    QString alert;
    // The kind `t`, and the fields with which the app finds what to open.
    QJsonObject custom;
};

// A token belongs to the device that first registered it, `device` being the hash of its identifier. Tokens from
// before that which no player logged in with have no owner, and go to the first device that writes with one.
enum class TokenUse { Read, Write };

bool isAnotherDevicesToken(const Context& context, const QString& token, const QString& device);
// Whether `device` has registered `token` already, so that admitting it for a write would change nothing.
bool isOwnToken(const Context& context, const QString& token, const QString& device);

// Refuses a token of another device, and one that has an owner when the request has no identifier. A write also
// registers a new token, and claims one that has no owner, for `device`; without an identifier it is refused.
void admitPushToken(const Context& context, const QString& token, const QString& device, TokenUse use);

// Admits `token` for writing; with an `owner`, that player's pushes go there from now on. Refuses "".
void registerPushToken(const Context& context, const QString& token, const QString& device, const Viewer& owner = {});

bool isPushOn(const Context& context, const QString& token, Topic topic);
// Does not admit the token: a request must have done so.
void setPushOn(const Context& context, const QString& token, Topic topic, bool on);

// The tokens that have turned `topic` on themselves.
QStringList subscribersOf(const Context& context, Topic topic);

// Queue `push` where `topic` is on.
void pushToDevice(const Context& context, const QString& token, Topic topic, const Push& push);
void pushToUser(const Context& context, qint64 userId, Topic topic, const Push& push);
// Returns how many devices it queued for.
qsizetype pushToEveryDevice(const Context& context, const Push& push);

struct QueuedPush {
    qint64 id;
    Push push;
};

// The token's queue, oldest first, once the pushes of `handled` have left it: those that its device has shown or
// handed on. So a push that a device fetched but never showed is fetched again. An id names one push for good, so a
// device whose reply was lost may name it again.
std::vector<QueuedPush> queuedPushes(const Context& context, const QString& token, const QList<qint64>& handled);

}  // namespace tollundra::server
