// Writing in the comment bar: what the text is for, its draft, the checks before it is sent, and what comes of it.
#pragma once

#include "uploadpage/comments/comment_bar.h"
#include "uploadpage/comments/comment_section.h"

namespace tollundra::uploadpage {

class CommentComposer : public Mortal {
public:
    CommentComposer(UploadPage& page, CommentSection& section);

    // Each opens the bar with a draft of its own, for a viewer who is logged in.
    void comment() { open({.draft = commentDraft_}); }
    void warnUploader() { open({.draft = warningDraft_, .posting = {.isWarning = true}}); }
    void reply(const std::shared_ptr<Comment>& comment);
    void warnAuthor(const std::shared_ptr<Comment>& comment);
    void edit(const std::shared_ptr<Comment>& comment);

private:
    struct Target {
        std::shared_ptr<Draft> draft;
        Posting posting;  // Without its text.
    };

    void open(Target target);
    void send(const QString& typed);
    // Empty when the text may be sent.
    QString objectionTo(const QString& text) const;
    void post(const Target& sent);
    void showPosted(const Target& sent, const Comment& comment);

    UploadPage& page_;
    CommentSection& section_;
    CommentBar& bar_;
    std::shared_ptr<Draft> commentDraft_ = std::make_shared<Draft>();
    std::shared_ptr<Draft> warningDraft_ = std::make_shared<Draft>();
    Target target_{.draft = commentDraft_};
};

}  // namespace tollundra::uploadpage
