// The comments at the end of the upload page's list: loading, paging, sorting and refreshing them.
#pragma once

#include "uploadpage/comments/comment_row.h"
#include "uploadpage/comments/section_rows.h"

namespace tollundra::uploadpage {

class CommentSection : public Mortal {
public:
    // Appends its rows to the page's list.
    CommentSection(UploadPage& page, CommentRow::OnAction onAction);

    // Asks for the first page.
    void load() { fetchOlder(); }
    bool hasLoaded() const { return hasLoaded_; }

    // Where the comments begin in the list's content.
    double topOffset() const { return sortRow_.topOffset() + sortRow_.height(); }
    // Where what must show above the comment bar ends: the start of the comments, or all of the notice that there are
    // none, which would otherwise lie under the bar.
    double revealedEnd() const;

    void addPosted(Comment comment);
    void showEdited(CommentId id, const QString& message);
    void remove(CommentRow& row);

private:
    void restart();
    CommentQuery query(CommentAge age) const;

    void pageIfNearEnd();
    void fetchOlder(const OnFailure& failed = {});
    void showOlder(CommentPage page);
    void jumpToEntryPosition();

    void fetchNewer();
    void showNewer(std::vector<Comment> comments);

    // Null for a comment that has been shown before.
    CommentRow* insert(size_t index, Comment comment);
    void updateAges();
    void settleRowsFrom(size_t index, double distance);
    void dropLastRow();

    UploadPage& page_;
    TableView& list_;
    CommentRow::OnAction onAction_;
    CommentSortRow& sortRow_;
    Ref<TableRow> lastRow_;  // The one that stands for comments being loaded, or for there being none.
    bool isFirstPage_ = true;

    // All of this begins anew with each sort.
    Lifetime sorting_;  // Owns the requests and the refresh.
    PageRange& range_;  // Its start follows the comments that come and go above the next page.
    CommentId latestCmntID_ = 0;
    std::set<CommentId> seenCommentIds_;
    bool hasLoaded_ = false;
    bool canPage_ = false;  // The server has more, and no older page is on its way.
    bool isFetchingNewer_ = false;
};

}  // namespace tollundra::uploadpage
