// The server actions of private conversations.
#pragma once

#include <QSet>

#include "core/network/request.h"
#include "core/page_table.h"
#include "core/records/pm_session.h"
#include "framework/lists/pager.h"

namespace tollundra::messages {

struct PmMessage {
    enum class Type { Message, Alert, Joined, Left, Kicked };

    qint64 id = 0;
    Type type = Type::Message;
    QString message;     // For an event, the finished sentence.
    UserSummary author;  // For an event, whom it concerns.
    qint64 sentAt = 0;   // In seconds since 1970; 0 for an event.
    qint64 diff = 0;     // Its age in seconds when it arrived.

    bool isEvent() const { return type != Type::Message; }
};

struct PmEntries {
    std::vector<PmMessage> messages;  // Oldest first.
    bool isClosed = false;
};

struct ConversationPage : RecordPage<PmSession> {
    int total = 0;
};

// A mutual follower, as a candidate for a conversation.
struct Contact {
    enum class Availability { Yes, No, Participating };

    UserSummary user;
    bool hasMessaging = true;  // Their app is recent enough.
    Availability available = Availability::Yes;
};

struct PostResult {
    enum class Status { Sent, NotParticipating, NotFollowing, UserNotFollowing, TicketClosed, Unknown };

    Status status = Status::Unknown;
    QString sessionid;
};

enum class InviteResult { Added, NotAdmin, NotRegular, NotFollowing, AlreadyParticipating, TooManyUsers };

// A conversation as requests name it. Until it has an id, the server knows it by its other participants alone.
struct PmAddress {
    QString sessionid;
    std::vector<UserSummary> users;
};

// Each picked user's id, with the ids of that user's mutual followers.
using Picks = QMap<QString, QSet<QString>>;

namespace api {

void fetchPmSessions(Owner owner, const QString& search, PageRange range, OnReply<ConversationPage> done);
void deletePmSession(const PmSession& session);
void getPmSession(Owner owner, const Picks& picks, OnReply<PmSession> done, OnFailure failed);

void getMessages(Owner owner, const PmAddress& address, PageRange range, OnReply<PmEntries> done);
// Leaves out the user's own messages. A failure is silent.
void getNewMessages(Owner owner, const QString& sessionid, qint64 lastMsgId, OnReply<PmEntries> done);
void postMessage(Owner owner, const PmAddress& address, PageRange range, const QString& text, OnReply<PostResult> done);

void togglePmNotification(Owner owner, const QString& sessionid, bool on, std::function<void()> done);
void updatePmSession(Owner owner, const QString& sessionid, const QString& name, std::function<void()> done);

void getMutualFollowers(Owner owner, const QString& udid, OnReply<std::vector<Contact>> done, OnFailure failed = {});
// The user's own, each with whether they could join `others` and the user.
void getMutualFollowersOfSpecificUsers(Owner owner, const std::vector<UserSummary>& others,
                                       OnReply<std::vector<Contact>> done);
void addUserToPm(Owner owner, const PmAddress& address, const QString& udid, OnReply<InviteResult> done);
void kickUserFromPm(Owner owner, const PmAddress& address, const UserSummary& user, std::function<void()> done);

}  // namespace api
}  // namespace tollundra::messages
