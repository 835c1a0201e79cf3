// One comment, with the texts that the viewer has begun to write about it.
#pragma once

#include "core/records/user_summary.h"

namespace tollundra::uploadpage {

using CommentId = qint64;

// An unsent text.
struct Draft {
    const QString& text() const { return typed.isEmpty() ? initial : typed; }

    QString initial;
    QString typed;
};

struct Comment {
    CommentId id = 0;
    UserSummary author;
    qint64 userid = 0;
    QString message;
    int points = 0;
    int vote = 0;     // The viewer's own: 1, 0 or -1.
    qint64 diff = 0;  // Its age in seconds when the server answered.
    bool isWarning = false;

    Draft reply;
    Draft warningReply;
    Draft edit;
};

// Empty without an id or an author.
std::optional<Comment> parseComment(const QJsonObject& object);

// How a reply names whom it answers: "@Alex,".
QString mentionOf(const UserSummary& user);

// Shortens runs of line breaks, without promising to leave only two.
QString collapseLineBreaks(QString text);

}  // namespace tollundra::uploadpage
