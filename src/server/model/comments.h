// Comments on uploads and videos, and who hears of them.
#pragma once

#include <variant>

#include "server/model/uploads.h"

namespace tollundra::server {

using VideoId = QString;

// What a thread of comments stands under.
using Commented = std::variant<Upload, VideoId>;

struct CommentDraft {
    Commented under;
    QString message;
    std::optional<User> replyTo;
    // A moderator's warning to `replyTo`, or else to the uploader.
    bool isWarning = false;
};

// The comments of one thread that the viewer has not ignored. The query ends in its WHERE clause.
Sql selectComments(const Commented& under, const Viewer& viewer);

// The ORDER BY, without ties, for the sort "Newest" or "Top rated".
Sql commentOrder(const QString& sort);

// Returns the comment's id. Rights, blocks and the word filter are the caller's to check.
qint64 addComment(const Context& context, const User& author, const CommentDraft& draft);

// `vote` is 1, 0 or -1 and replaces the player's earlier one.
void voteOnComment(const Context& context, const User& voter, qint64 commentId, int vote);

}  // namespace tollundra::server
