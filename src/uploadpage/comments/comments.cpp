/*
 * Builds the comment section, the composer and the menus in that order, as each takes references
 * to those before it, and hands a row's action to the composer for writing or to the menus for the
 * rest. The upload buttons row must exist by then, because the constructor sets its onComment.
 */
#include "uploadpage/comments/comments.h"

#include "uploadpage/rows/buttons_row.h"
#include "uploadpage/upload_page.h"

namespace tollundra::uploadpage {

Comments::Comments(UploadPage& page)
    : section_(page, {page.visit(), [this](CommentAction action, CommentRow& row) { act(action, row); }}),
      composer_(page, section_),
      menus_(page, section_, composer_) {
    page.rows().uploadButtonsRow->onComment = {page.visit(), [this] { composer_.comment(); }};
}

void Comments::act(CommentAction action, CommentRow& row) {
    switch (action) {
        case CommentAction::Reply: composer_.reply(row.comment()); break;
        case CommentAction::Edit: composer_.edit(row.comment()); break;
        case CommentAction::Delete: menus_.confirmDeletion(row); break;
        case CommentAction::Options: menus_.showOptions(row); break;
        case CommentAction::Moderate: menus_.showModeration(row); break;
    }
}

}  // namespace tollundra::uploadpage
