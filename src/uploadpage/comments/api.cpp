/*
 * Turns the comment section's wishes into server requests and the replies into typed results. Each
 * call takes its identifying values from the page record and passes the owner and callbacks on
 * with the request. A refusal by the server is an answer, not a failure: it reaches `done` as a
 * PostingRefusal or as false, so callers must handle it there.
 */
#include "uploadpage/comments/api.h"

#include "core/globals.h"
#include "core/network/replies.h"

namespace tollundra::uploadpage::api {
namespace {

// A reply without a `comments` array gives nothing, while an empty array still gives a valid,
// empty page.
std::optional<CommentPage> parseCommentPage(const QJsonObject& object) {
    if (!object["comments"].isArray()) return std::nullopt;
    return CommentPage{json::list(object["comments"], parseComment), json::flag(object["loadMore"])};
}

std::optional<PostingResult> parsePostingResult(const QJsonObject& object, bool isEdit) {
    // The refusals are checked before `isEdit`, since an edit returns without looking further and
    // a blocked one would pass as accepted.
    if (object["type"] == "Blocked") return PostingRefusal::Blocked;
    if (object["type"] == "Profanity") return PostingRefusal::Profanity;
    if (isEdit) return Comment();
    return parseComment(object["comment"].toObject());
}

}  // namespace

void fetchComments(Owner owner, const UploadPageRecord& page, const CommentQuery& query, OnReply<CommentPage> done,
                   OnFailure failed) {
    const QJsonObject params{
        {"ageOfComments", query.age == CommentAge::Newer ? "newer" : "older"},
        {"latestCmntID", query.latestCmntID},
        {"commentsSort", nameOf(query.sort)},
        {"category", page.upload->category},
        {"seedid", page.id.json()},
        {"start", query.range.start},
        {"pop", query.range.pop},
    };
    creator::ask(std::move(owner), {"fetchComments", params, {.showErrorMsg = false}}, reply::object(parseCommentPage),
                 std::move(done), std::move(failed));
}

void addComment(Owner owner, const UploadPageRecord& page, const Posting& posting, OnReply<PostingResult> done,
                OnFailure failed) {
    QJsonObject params{
        {"uploadDate", page.upload->date},
        {"reply_udid", posting.replyTo.udid},
        {"reply_name", posting.replyTo.nickname},
        {"seed_udid", page.upload->udid},
        {"isWarning", json::yesNo(posting.isWarning)},
        {"nickname", globals().nickname},
        {"category", page.upload->category},
        {"comment", posting.text},
        {"seedid", page.id.json()},
        {"seed", page.upload->seed},
    };
    // The key is present for an edit alone; a new comment goes out without it.
    if (posting.edited) params["edit"] = *posting.edited;
    // The flag is copied into the parser, as the reply arrives when the caller's `posting` may be
    // gone.
    const auto parse = [isEdit = posting.edited.has_value()](const QJsonObject& object) {
        return parsePostingResult(object, isEdit);
    };
    creator::ask(std::move(owner), {"addComment", params}, reply::object(parse), std::move(done), std::move(failed));
}

// What is sent is `comment.vote`, so the caller has to store the new vote before calling, as
// CommentRow::vote does.
void voteComment(Owner owner, const UploadPageRecord& page, const Comment& comment, OnReply<bool> done) {
    const QJsonObject params{{"uploaderUdid", page.upload->udid},
                             {"commentid", comment.id},
                             {"seedid", page.id.json()},
                             {"vote", comment.vote}};
    creator::ask(std::move(owner), {"voteComment", params}, reply::oneOf<bool>({{"Voted", true}, {"Blocked", false}}),
                 std::move(done));
}

void removeComment(Owner owner, const UploadPageRecord& page, CommentId id, RemovalBy by, std::function<void()> done,
                   OnFailure failed) {
    // Both removals carry the same parameters and differ in the action's name alone.
    const Request request{by == RemovalBy::Author ? "deleteComment" : "mod_reportSpam",
                          {{"commentid", id}, {"category", page.upload->category}, {"seedid", page.id.json()}}};
    creator::send(std::move(owner), request, std::move(done), std::move(failed));
}

}  // namespace tollundra::uploadpage::api
