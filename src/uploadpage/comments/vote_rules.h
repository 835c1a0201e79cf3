// When a comment may be voted on: not once it is archived, and not down too often.
#pragma once

#include "uploadpage/comments/comment.h"

namespace tollundra::uploadpage {

// Tells the user why when the answer is no. A vote that is taken back (0) no longer counts as a downvote.
bool admitVote(const Comment& comment, int vote);

// Counts a downvote that the server has taken.
void recordDownvote(CommentId id, qint64 time);

}  // namespace tollundra::uploadpage
