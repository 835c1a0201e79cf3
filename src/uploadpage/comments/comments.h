// All that the upload page has to do with comments, put together.
#pragma once

#include "uploadpage/comments/comment_menus.h"

namespace tollundra::uploadpage {

class Comments {
public:
    // After the page's other rows.
    explicit Comments(UploadPage& page);

    CommentSection& section() { return section_; }
    CommentComposer& composer() { return composer_; }

private:
    void act(CommentAction action, CommentRow& row);

    CommentSection section_;
    CommentComposer composer_;
    CommentMenus menus_;
};

}  // namespace tollundra::uploadpage
