/*
 * Builds a Comment from the server's JSON, drafts included, and holds the text rules for mentions
 * and line breaks that writing a comment relies on.
 */
#include "uploadpage/comments/comment.h"

#include "protocol/json.h"

namespace tollundra::uploadpage {

std::optional<Comment> parseComment(const QJsonObject& object) {
    const auto id = json::optionalInteger(object["id"]);
    const auto author = parseUserSummary(object);
    if (!id || !author) return std::nullopt;
    const QString message = json::text(object["message"]);
    // Both reply drafts start from the mention, and the edit draft from the message itself.
    const Draft reply{.initial = mentionOf(*author) + ' '};
    return Comment{.id = *id,
                   .author = *author,
                   .userid = json::integer(object["userid"]),
                   .message = message,
                   .points = json::count(object["points"]),
                   .vote = std::clamp(json::count(object["vote"]), -1, 1),
                   .diff = json::count(object["diff"]),
                   .isWarning = object["status"] == "warning",
                   .reply = reply,
                   .warningReply = reply,
                   .edit = {.initial = message}};
}

QString mentionOf(const UserSummary& user) { return '@' + user.nickname + ','; }

QString collapseLineBreaks(QString text) {
    // Each run of three loses its middle character. A replacement is not searched again for the
    // same run, so four "\n" become three, not two.
    for (const QString run : {"\r\r\r", "\r\r\n", "\r\n\r", "\r\n\n", "\n\r\r", "\n\r\n", "\n\n\r", "\n\n\n"}) {
        text.replace(run, QString(run).remove(1, 1));
    }
    return text;
}

}  // namespace tollundra::uploadpage
