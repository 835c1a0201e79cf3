// The comments at the end of the upload page's list: loading, paging, sorting and refreshing them.
#pragma once

#include "framework/lists/pager.h"
#include "uploadpage/comments/comment_row.h"
#include "uploadpage/comments/section_rows.h"

namespace tollundra::uploadpage {

class CommentSection : public Mortal {
public:
    // Appends its rows to the page's list.
    CommentSection(UploadPage& page, CommentRow::OnAction onAction);

    // Asks for the first page.
    void load() { older_.load(); }
    bool hasLoaded() const { return older_.hasFirstPage(); }
    // The running offset and page size: the next older page follows the comments shown so far.
    PageRange range() const { return older_.range(); }

    // Where the comments begin in the list's content.
    double topOffset() const { return sortRow_.topOffset() + sortRow_.height(); }
    // Where what must show above the comment bar ends: the start of the comments, or all of the notice that there are
    // none, which would otherwise lie under the bar.
    double revealedEnd() const;

    void addPosted(Comment comment);
    void showEdited(CommentId id, const QString& message);
    void remove(CommentRow& row);

private:
    // The older comments, page by page, in the list's tail below the sort row.
    class OlderPages final : public Pager {
    public:
        explicit OlderPages(CommentSection& section);

        void load() { fetch(); }

    private:
        void request(PageRange range) override;
        void take(CommentPage page);

        CommentSection& section_;
    };

    void restart();
    CommentQuery query(CommentAge age, PageRange range) const;
    void jumpToEntryPosition();

    void fetchNewer();
    void showNewer(std::vector<Comment> comments);

    // Null for a comment that has been shown before.
    CommentRow* insert(size_t index, Comment comment);
    void updateAges();
    void settleRowsFrom(size_t index, double distance);

    UploadPage& page_;
    TableView& list_;
    CommentRow::OnAction onAction_;
    CommentSortRow& sortRow_;
    bool isFirstPage_ = true;

    // All of this begins anew with each sort.
    Lifetime sorting_;  // Owns the requests and the refresh.
    CommentId latestCmntID_ = 0;
    std::set<CommentId> seenCommentIds_;
    bool isFetchingNewer_ = false;
    OlderPages older_;
};

}  // namespace tollundra::uploadpage
