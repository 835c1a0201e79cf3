/*
 * Reads a private conversation from JSON, and gives none when the session id is missing. Two small
 * parsers turn the server's words for status and notifications into types, and words that they do
 * not know into None or an empty value.
 */
#include "core/records/pm_session.h"

#include "protocol/json.h"

namespace tollundra {
namespace {

PmSession::Status parseStatus(const QJsonValue& value) {
    if (value == "newmessage") return PmSession::Status::NewMessage;
    if (value == "inviteduser") return PmSession::Status::InvitedUser;
    if (value == "closed") return PmSession::Status::Closed;
    return PmSession::Status::None;
}

std::optional<bool> parseNotifications(const QJsonValue& value) {
    if (value == "yes") return true;
    if (value == "no") return false;
    return std::nullopt;
}

}  // namespace

std::optional<PmSession> parsePmSession(const QJsonObject& object) {
    const auto sessionid = json::optionalText(object["sessionid"]);
    if (!sessionid) return std::nullopt;
    // An empty `notifications` here replaces the member's default of true. The "pm" passed for
    // sessionType matters because isReportTicket() takes every other type, the empty text too, for
    // a ticket.
    return PmSession{.sessionid = *sessionid,
                     .sessionName = json::text(object["sessionName"]),
                     .nicknames = json::text(object["nicknames"]),
                     .users = json::list(object["users"], parseUserSummary),
                     .admin = json::text(object["admin"]),
                     .notifications = parseNotifications(object["notifications"]),
                     .sessionType = json::text(object["sessionType"], "pm"),
                     .status = parseStatus(object["status"]),
                     .lastActionBy = json::text(object["lastActionBy"]),
                     .rowid = WireId(object["rowid"])};
}

}  // namespace tollundra
