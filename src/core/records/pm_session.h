// A private conversation, as the user who asked for it sees it.
#pragma once

#include <vector>

#include "core/records/user_summary.h"
#include "core/records/wire_id.h"
#include "protocol/conversations.h"

namespace tollundra {

struct PmSession {
    enum class Status { None, NewMessage, InvitedUser, Closed };

    QString sessionid = kNoConversation;
    QString sessionName;
    QString nicknames;                         // The other participants', joined by ", ".
    std::vector<UserSummary> users;            // The other participants, also those who have left.
    QString admin;                             // The player id of the one who may invite and kick.
    std::optional<bool> notifications = true;  // Empty when the server said neither "yes" nor "no".
    QString sessionType = "pm";
    Status status = Status::None;
    QString lastActionBy;  // The nickname of whoever did what `status` says.
    WireId rowid;          // Its row in the user's own list of conversations.

    const QString& title() const { return sessionName.isEmpty() ? nicknames : sessionName; }
    bool exists() const { return sessionid != kNoConversation; }
    // A moderator's conversation with the reporter of a report.
    bool isReportTicket() const { return sessionType != "pm"; }
};

// Empty without a session id.
std::optional<PmSession> parsePmSession(const QJsonObject& object);

}  // namespace tollundra
