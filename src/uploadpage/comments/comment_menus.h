// The menus behind a comment's buttons: deleting one's own, dealing with another's author, and moderating.
#pragma once

#include "platform/native/hold.h"
#include "uploadpage/comments/comment_composer.h"

namespace tollundra::uploadpage {

class CommentMenus {
public:
    CommentMenus(UploadPage& page, CommentSection& section, CommentComposer& composer)
        : page_(page), section_(section), composer_(composer) {}

    void confirmDeletion(CommentRow& row);
    void showOptions(CommentRow& row);
    void showModeration(CommentRow& row);

private:
    void remove(CommentRow& row, RemovalBy by);
    void flag(const UserSummary& author);

    UploadPage& page_;
    CommentSection& section_;
    CommentComposer& composer_;
    Hold indicator_;
};

}  // namespace tollundra::uploadpage
