// Reading, writing, voting on and removing comments.
#include "server/model/comments.h"

#include "protocol/comments.h"
#include "server/dispatch/named.h"
#include "server/dispatch/paging.h"
#include "server/model/posting_pace.h"
#include "server/model/social.h"
#include "server/model/word_filter.h"

namespace tollundra::server {
namespace {

// Serves the comment threads under uploads and videos; a Commented holds either an Upload or a
// video id. Requests that name a thread resolve it with requestedThread, while those that name a
// comment load it with visibleComment and take the thread from the stored row. Posting and voting
// then ask isBlockedUnder before they store a comment or vote. Listing and posting both build
// their output from selectComments and commentRecord, so a fresh comment looks the same as a
// listed one.
constexpr qsizetype kMostCommentBytes = 500;
constexpr qsizetype kMostVideoIdBytes = 64;

struct Comment {
    qint64 id = 0;
    qint64 authorId = 0;
    Commented under;
};

// Only the category "Videos" makes seedid a free text id. Whatever else the category says, the
// thread is an upload that namedUpload has to find.
Commented requestedThread(const Call& call) {
    if (call.params.textOr("category") == "Videos") return call.params.text("seedid", kMostVideoIdBytes);
    return namedUpload(call);
}

Comment visibleComment(const Call& call, const char* key) {
    const qint64 id = call.params.integer(key);
    const Row row = found(call.db.row("SELECT user_id, upload_id, video_id FROM comments WHERE id = ?", id), "comment");
    // The row's video id is only the starting value: a comment with an upload_id gets the upload
    // instead. That lookup is made for the caller, so the upload's visibility also governs its
    // comments.
    Comment comment{.id = id, .authorId = row.integer("user_id"), .under = row.text("video_id")};
    if (!row["upload_id"].isNull()) comment.under = visibleUpload(call, row.integer("upload_id"), call.caller);
    return comment;
}

// Moderators get no exception here; they remove other players' comments through removeAnyComment.
Comment ownComment(const Call& call, const char* key) {
    Comment comment = visibleComment(call, key);
    if (comment.authorId != call.user().id) throw Refusal(Status::Forbidden, "not the author");
    return comment;
}

// True if the upload's owner has blocked the caller. A video has no owner to block anyone, so
// get_if yields null and the answer is false; moderators are not held back either.
bool isBlockedUnder(const Call& call, const Commented& under) {
    const auto* upload = std::get_if<Upload>(&under);
    return upload && !call.user().moderator && hasBlocked(call, upload->ownerId, call.user().id);
}

// The row must come from selectComments, since it needs the joined author and vote columns besides
// the comment's own. An age below zero is raised to 0: created at 105 with the clock at 100 gives
// 0, not -5.
QJsonObject commentRecord(const Call& call, const Row& row) {
    QJsonObject record{
        {"userid", row["user_id"]},
        {"vote", row.integer("vote")},
        {"date", row["created_at"]},
        {"diff", std::max<qint64>(0, call.now - row.integer("created_at"))},
        {"status", row.flag("warning") ? "warning" : "approved"},
    };
    for (const char* key : {"id", "udid", "nickname", "avatar", "bios", "message", "points"}) {
        record.insert(QLatin1StringView(key), row[key]);
    }
    return record;
}

// Newer comments come oldest first, because the app puts each on top of the one before. They are found by id alone: the
// offset that comes along falls below 0 once the app has removed comments from its first page.
Page fetchNewer(const Call& call, Sql query) {
    query.add("AND comments.id > ? ORDER BY comments.id", call.params.integer("latestCmntID"));
    // A longer backlog is cut at kMostRows. As the oldest come first, asking again with the last
    // id received goes on without a gap.
    return fetchPage(call.db, query, {.start = 0, .count = Paging::kMostRows});
}

Page fetchOlder(const Call& call, Sql query) {
    query.add(commentOrder(call.params.oneOf("commentsSort", {"Top rated", "Newest"})));
    return fetchPage(call.db, query, Paging::of(call.params));
}

Reply fetchComments(const Call& call) {
    // The thread and the caller are fixed here; both fetchers get a copy of the query and only
    // append to it, so conditions must come before the order.
    const Sql query = selectComments(requestedThread(call), call.caller);
    const bool wantsNewer = call.params.textOr("ageOfComments") == "newer";
    const Page page = wantsNewer ? fetchNewer(call, query) : fetchOlder(call, query);
    return QJsonObject{{"comments", jsonArray(page.rows, [&](const Row& row) { return commentRecord(call, row); })},
                       {"loadMore", page.hasMore}};
}

// Malformed or forbidden input is refused by throwing, while a block or a filtered word is an
// ordinary reply whose type tells the app what happened.
Reply postComment(const Call& call) {
    const QString message = call.params.text("comment", kMostCommentBytes);
    if (isBlankComment(message)) throw Refusal(Status::BadRequest, "the comment is blank");
    const bool isWarning = call.params.flagOr("isWarning", false);
    if (isWarning && !call.user().moderator) throw Refusal(Status::Forbidden, "only moderators warn");

    // An edit stays in the thread of the stored comment, whatever thread the request names. It
    // still passes the block and word checks, but only the message changes: the warning flag and
    // the reply target are not touched.
    const auto edited = call.params.has("edit") ? std::optional(ownComment(call, "edit")) : std::nullopt;
    const Commented under = edited ? edited->under : requestedThread(call);
    if (isBlockedUnder(call, under)) return QJsonObject{{"type", "Blocked"}};
    if (isProfane(call, message)) return QJsonObject{{"type", "Profanity"}};

    qint64 id = 0;
    if (edited) {
        id = edited->id;
        call.db.run("UPDATE comments SET message = ? WHERE id = ?", message, id);
    } else {
        // Only new comments are paced, and only once the checks above have let them through.
        paceComment(call, call.user());
        const auto replyTo = findUser(call, call.params.textOr("reply_udid"));
        id = addComment(call, call.user(), {under, message, replyTo, isWarning});
    }
    // Reading the row back fills in the joined columns that the record needs. value() relies on
    // the comment being found in the very thread it was written to.
    const Row row = call.db.row(selectComments(under, call.caller).add("AND comments.id = ?", id)).value();
    return QJsonObject{{"type", edited ? "Edited" : "Posted"}, {"comment", commentRecord(call, row)}};
}

Reply voteComment(const Call& call) {
    const Comment comment = visibleComment(call, "commentid");
    // 1 is an upvote, -1 a downvote, and 0 takes the vote back.
    const auto vote = static_cast<int>(call.params.integer("vote", -1, 1));
    // The app forgets a downvote as soon as it is taken back, whatever the reply.
    if (vote == 0) forgetDownvote(call, call.user(), comment.id);
    if (isBlockedUnder(call, comment.under)) return "Blocked";
    if (vote < 0) paceDownvote(call, call.user(), comment.id);
    voteOnComment(call, call.user(), comment.id, vote);
    return "Voted";
}

// Checks no rights itself: the caller must obtain the comment through ownComment or
// visibleComment, whichever suits the action.
Reply removeComment(const Call& call, const Comment& comment) {
    call.db.run("DELETE FROM comments WHERE id = ?", comment.id);
    return "Deleted";
}

Reply deleteOwnComment(const Call& call) { return removeComment(call, ownComment(call, "commentid")); }
Reply removeAnyComment(const Call& call) { return removeComment(call, visibleComment(call, "commentid")); }

}  // namespace

Subject commentsSubject() {
    return {.actions = {
                {"fetchComments", Access::Anyone, fetchComments, Kind::Read},
                {"addComment", Access::Player, postComment},
                {"voteComment", Access::Player, voteComment},
                {"deleteComment", Access::Player, deleteOwnComment},
                {"mod_reportSpam", Access::Moderator, removeAnyComment},
            }};
}

}  // namespace tollundra::server
