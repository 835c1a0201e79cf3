/*
 * Stores comments and votes, builds the queries that list a thread, and decides who is notified of
 * a new comment. One SQL condition picks a thread's rows, both for the listing and for the check
 * on replies. Adding a comment writes its row first, then either sends a moderator's warning or
 * tells the person replied to and the uploader.
 */
#include "server/model/comments.h"

#include "server/model/notifications.h"
#include "server/model/social.h"

namespace tollundra::server {
namespace {

// An ignore limited to uploads leaves the author's comments heard; one of another scope silences
// them.
bool ignoresCommentsOf(const Context& context, qint64 userId, const User& author) {
    return context.db.exists("SELECT 1 FROM ignores WHERE user_id = ? AND ignored_id = ? AND scope != 'uploads'",
                             userId, author.id);
}

// Where a row of `comments` stands.
Sql inThread(const Commented& under) {
    if (const auto* upload = std::get_if<Upload>(&under)) return {"comments.upload_id = ?", upload->id};
    return {"comments.video_id = ?", std::get<VideoId>(under)};
}

// Only somebody who wrote in the thread can be answered there, or a reply could notify anyone at all. The reply quotes
// the comment, so it also needs somebody who could read it anyway.
bool isAnswerable(const Context& context, const User& user, const Commented& under) {
    const Upload* upload = std::get_if<Upload>(&under);
    if (upload && !context.db.exists(Sql("SELECT 1 FROM uploads WHERE id = ? AND", upload->id).add(visibleTo(user)))) {
        return false;
    }
    return context.db.exists(Sql("SELECT 1 FROM comments WHERE user_id = ? AND", user.id).add(inThread(under)));
}

void tellReaders(const Context& context, const User& author, const CommentDraft& draft) {
    const Upload* upload = std::get_if<Upload>(&draft.under);
    const qint64 ownerId = upload ? upload->ownerId : 0;
    if (draft.isWarning) {
        // A warning under a video that replies to nobody has no recipient, as the owner's id is 0
        // there. Warnings go out whole and without the check on ignores.
        const qint64 warnedId = draft.replyTo ? draft.replyTo->id : ownerId;
        if (warnedId != 0) notify(context, warnedId, {Topic::Warning, "Warning!", draft.message, {{"t", "warning"}}});
        return;
    }
    const bool isAnswer = draft.replyTo && isAnswerable(context, *draft.replyTo, draft.under);
    const qint64 repliedToId = isAnswer ? draft.replyTo->id : 0;

    const QJsonObject link = upload ? opensUpload(upload->id) : opensUpload(std::get<VideoId>(draft.under));
    const auto tell = [&](qint64 userId, Topic topic, const QString& header, const QString& deed) {
        if (userId == author.id || ignoresCommentsOf(context, userId, author)) return;
        notify(context, userId,
               {topic, header, QString("%1 %2: %3").arg(author.nickname, deed, excerpt(draft.message)), link});
    };
    if (isAnswer) tell(repliedToId, Topic::NewCommentReply, "New Reply!", "replied to your comment");
    // One person gets at most one notice. With owner 7, a reply to 7 sends just the reply notice,
    // while a reply to 9 can tell both. An owner who has not written in the thread is not
    // answerable, so a reply to them counts as a plain comment here.
    if (upload && ownerId != repliedToId) {
        tell(ownerId, Topic::NewComment, "New Comment!", QString("commented on '%1'").arg(excerpt(upload->title)));
    }
}

}  // namespace

Sql selectComments(const Commented& under, const Viewer& viewer) {
    // The viewer's id is bound first, as its placeholder stands in the join. That condition sits
    // in ON, not WHERE, so that comments the viewer has not voted on stay in the list, with a null
    // vote.
    Sql query(
        "SELECT comments.*, users.udid, users.nickname, users.avatar, users.bios, comment_votes.vote FROM comments "
        "JOIN users ON users.id = comments.user_id "
        "LEFT JOIN comment_votes ON comment_id = comments.id AND comment_votes.user_id = ? WHERE",
        idOf(viewer));
    return query.add(inThread(under)).add("AND").add(commentNotIgnoredBy(viewer));
}

// A sort other than "Newest" goes by points; among equal points the higher id comes first.
Sql commentOrder(const QString& sort) {
    if (sort == "Newest") return "ORDER BY comments.id DESC";
    return "ORDER BY points DESC, comments.id DESC";
}

qint64 addComment(const Context& context, const User& author, const CommentDraft& draft) {
    const Upload* upload = std::get_if<Upload>(&draft.under);
    const qint64 id = context.db.insert(
        "INSERT INTO comments (upload_id, video_id, user_id, message, warning, created_at) VALUES (?, ?, ?, ?, ?, ?)",
        upload ? std::optional(upload->id) : std::nullopt,
        upload ? std::nullopt : std::optional(std::get<VideoId>(draft.under)), author.id, draft.message,
        draft.isWarning, context.now);
    tellReaders(context, author, draft);
    return id;
}

// A vote of 0 stays as a row: 1 followed by 0 leaves one row that holds 0.
void voteOnComment(const Context& context, const User& voter, qint64 commentId, int vote) {
    context.db.run("INSERT INTO comment_votes VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET vote = excluded.vote",
                   commentId, voter.id, vote);
}

}  // namespace tollundra::server
