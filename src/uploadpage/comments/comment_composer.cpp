/*
 * Carries a text from the comment bar to the server and its result back into the section. Opening
 * sets target_, which pairs a draft with the details of its posting; what is typed goes into that
 * draft, and sending checks the text and posts a copy of the target. The bar's posting state
 * blocks a second send until a reply, a failure or the answered wait alert ends it.
 */
#include "uploadpage/comments/comment_composer.h"

#include "core/alerts/alerts.h"
#include "core/alerts/prompts.h"
#include "core/app_info.h"
#include "core/text/cuts.h"
#include "platform/time/timers.h"
#include "protocol/comments.h"
#include "uploadpage/upload_page.h"
#include "uploads/sections.h"

namespace tollundra::uploadpage {
namespace {

// Zero or less means that a comment may go out now. With a limit of 30, a comment 12 seconds ago
// leaves 18. The absolute value keeps a clock that was set back from adding to the wait: a last
// comment 12 seconds ahead also gives 18.
qint64 secondsUntilNextComment() {
    return appInfo().commentExhaustTime.count() - std::abs(unixTime() - appdata().last_comment);
}

bool commentsReorderList(const QString& category) {
    using namespace uploads::category;
    return category == kForum || category == kModerators || category == kReport;
}

void explain(PostingRefusal refusal) {
    if (refusal == PostingRefusal::Blocked) {
        creator::showAlert("Blocked", "The uploader has blocked you from commenting their uploads.");
    } else {
        creator::showAlert("Profanity detected", "Please refrain from cussing and using profanity in the app :)");
    }
}

}  // namespace

CommentComposer::CommentComposer(UploadPage& page, CommentSection& section)
    : page_(page),
      section_(section),
      bar_(page.slidingGroup().add<CommentBar>(
          page, page.list(),
          CommentBar::Handlers{.onEdited = {*this, [this](const QString& text) { target_.draft->typed = text; }},
                               .onSend = {*this, [this](const QString& text) { send(text); }}})) {}

void CommentComposer::reply(const std::shared_ptr<Comment>& comment) {
    // The pointer shares ownership of the whole comment while pointing at its draft, so the draft
    // can outlive the comment's row.
    open({.draft = {comment, &comment->reply}, .posting = {.replyTo = comment->author}});
}

void CommentComposer::warnAuthor(const std::shared_ptr<Comment>& comment) {
    open({.draft = {comment, &comment->warningReply}, .posting = {.replyTo = comment->author, .isWarning = true}});
}

void CommentComposer::edit(const std::shared_ptr<Comment>& comment) {
    open({.draft = {comment, &comment->edit}, .posting = {.edited = comment->id}});
}

void CommentComposer::open(Target target) {
    if (!creator::isGameCenter()) return;
    target_ = std::move(target);
    bar_.open(target_.draft->text(), section_.revealedEnd());
}

void CommentComposer::send(const QString& typed) {
    if (bar_.isPosting() || !creator::isGameCenter()) return;
    const QString text = collapseLineBreaks(typed);
    if (const QString objection = objectionTo(text); !objection.isEmpty()) {
        creator::showAlert("", objection);
        return;
    }

    bar_.setPosting(true);
    // An edit need not wait. For a new comment the spinner stays until the alert is answered.
    if (const qint64 wait = secondsUntilNextComment(); wait > 0 && !target_.posting.edited) {
        creator::showAlert("", QString("You are too fast. Please try again in %1 seconds").arg(wait), {"Ok"},
                           {*this, [this](AlertEvent) { bar_.setPosting(false); }});
        return;
    }

    Target sent = target_;
    sent.posting.text = text;
    // The viewer may have deleted the mention: with "@Alex," gone from the text, it is posted as
    // answering nobody.
    if (!text.contains(mentionOf(sent.posting.replyTo))) sent.posting.replyTo = {};
    post(sent);
}

QString CommentComposer::objectionTo(const QString& text) const {
    if (isBlankComment(text)) return "You forgot to write a comment.";
    if (byteCount(text) > kCommentLimit)
        return QString("Your comment can be a maximum of %1 characters long.").arg(kCommentLimit);
    if (!section_.hasLoaded()) return "Please wait for the comments section to load.";
    // Having had the keyboard is what counts, not whether the text differs from the draft's first
    // wording.
    if (bar_.hasEdited()) return {};
    return target_.posting.edited ? "You forgot to edit your comment." : "You forgot to type in your comment.";
}

void CommentComposer::post(const Target& sent) {
    const auto done = [this, sent](const PostingResult& result) {
        bar_.setPosting(false);
        if (const auto* comment = std::get_if<Comment>(&result)) {
            showPosted(sent, *comment);
        } else {
            explain(std::get<PostingRefusal>(result));
        }
    };
    // After a failure the bar stays open with its text, ready to be sent again.
    api::addComment(*this, page_.record(), sent.posting, done, [this] { bar_.setPosting(false); });
}

void CommentComposer::showPosted(const Target& sent, const Comment& comment) {
    sent.draft->typed.clear();
    // An edit counts too, and so restarts the wait for the next new comment.
    appdata().last_comment = unixTime();
    creator::updateAppData();

    if (sent.posting.edited) {
        // With `typed` empty the draft falls back to `initial`, which must hold the new text for
        // the next edit.
        sent.draft->initial = sent.posting.text;
        section_.showEdited(*sent.posting.edited, sent.posting.text);
        creator::showAlert("Edited!", "Your comment has been edited.");
    } else {
        section_.addPosted(comment);
        if (commentsReorderList(page_.upload().category)) page_.state().removePageTable = true;
        creator::showAlert("Posted!", "Your comment has been posted.");
    }
    bar_.closeAfterPosting();
}

}  // namespace tollundra::uploadpage
