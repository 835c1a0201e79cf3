// The server actions of the comment section.
#pragma once

#include <variant>

#include "core/app_data.h"
#include "core/network/request.h"
#include "framework/lists/pager.h"
#include "uploadpage/comments/comment.h"
#include "uploadpage/page_record.h"

namespace tollundra::uploadpage {

// Older comments go to the end of the list, newer ones to its top.
enum class CommentAge { Older, Newer };

struct CommentQuery {
    CommentAge age = CommentAge::Older;
    CommentsSort sort = CommentsSort::TopRated;
    CommentId latestCmntID = 0;
    PageRange range;
};

struct CommentPage {
    std::vector<Comment> comments;
    bool loadMore = false;
};

struct Posting {
    QString text;
    UserSummary replyTo;  // Blank unless it answers somebody.
    std::optional<CommentId> edited;
    bool isWarning = false;
};

enum class PostingRefusal { Blocked, Profanity };
// An edit is accepted with a blank comment: the app has the text already.
using PostingResult = std::variant<Comment, PostingRefusal>;

enum class RemovalBy { Author, Moderator };

namespace api {

// A failure shows no alert.
void fetchComments(Owner owner, const UploadPageRecord& page, const CommentQuery& query, OnReply<CommentPage> done,
                   OnFailure failed);

void addComment(Owner owner, const UploadPageRecord& page, const Posting& posting, OnReply<PostingResult> done,
                OnFailure failed);

// Sends the comment's `vote`. `done` gets false when the uploader has blocked the viewer.
void voteComment(Owner owner, const UploadPageRecord& page, const Comment& comment, OnReply<bool> done);

void removeComment(Owner owner, const UploadPageRecord& page, CommentId id, RemovalBy by, std::function<void()> done,
                   OnFailure failed);

}  // namespace api
}  // namespace tollundra::uploadpage
