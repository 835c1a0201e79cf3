/*
 * Fills the tail of the page's list with comments, along two paths. OlderPages asks for pages and
 * take() appends their rows, while fetchNewer() and addPosted() go through showNewer(), which puts
 * rows right under the sort row. Both paths end in insert(), where latestCmntID_ and
 * seenCommentIds_ keep a comment from being added twice within one sort. A change of sort runs
 * restart() before load(), since the old requests, rows and ids must be gone before the first page
 * is asked for.
 */
#include "uploadpage/comments/comment_section.h"

#include "core/app_info.h"
#include "framework/lists/notice_rows.h"
#include "platform/time/timers.h"
#include "uploadpage/page_level.h"
#include "uploadpage/upload_page.h"

namespace tollundra::uploadpage {
namespace {

constexpr double kPagingDistance = 600;

}  // namespace

CommentSection::OlderPages::OlderPages(CommentSection& section)
    : Pager(section.page_.visit(), section.list_, section.page_.entry(),
            {.reach = [&list = section.list_] { return list.frame().height() + kPagingDistance; },
             .laterPop = kCommentsPerPage,
             .addLoadingRow = {section, [&list = section.list_] { return &list.insertRow<LoadingCommentsRow>(); }},
             .empty = {.text = "Be the first to comment this upload!", .font = Font::light(14)},
             .emptyOutranksMore = true,
             .restoresPosition = false}),
      section_(section) {}

// The request belongs to sorting_, so restart() drops a reply still under way instead of letting
// it mix the old order into the new one.
void CommentSection::OlderPages::request(PageRange range) {
    api::fetchComments(
        section_.sorting_, section_.page_.record(), section_.query(CommentAge::Older, range),
        [this](CommentPage page) { take(std::move(page)); }, [this] { pageFailed(); });
}

void CommentSection::OlderPages::take(CommentPage page) {
    // Read before beginPage() and endPage(), so that the refresh below starts only with the first
    // page of a sort.
    const bool wasLoaded = hasFirstPage();
    {
        const TableView::Batch batch(table());
        beginPage();
        if (!page.comments.empty()) section_.updateAges();
        for (Comment& comment : page.comments) section_.insert(table().rowCount(), std::move(comment));
        // Looks for comment rows in the whole table, not in this page, so a page of nothing but
        // repeats does not count as an empty thread.
        endPage(page.loadMore, table().findRow<CommentRow>() == nullptr);
    }
    // restart() leaves isFirstPage_ alone, so a change of sort does not jump again.
    if (std::exchange(section_.isFirstPage_, false)) section_.jumpToEntryPosition();
    if (!wasLoaded && section_.sortRow_.sort() == CommentsSort::Newest) {
        every(section_.sorting_, appInfo().comment_refresh_rate, [this] { section_.fetchNewer(); });
    }
}

CommentSection::CommentSection(UploadPage& page, CommentRow::OnAction onAction)
    : page_(page),
      list_(page.list()),
      onAction_(std::move(onAction)),
      sortRow_(list_.insertRow<CommentSortRow>(Callback<void()>{*this,
                                                                [this] {
                                                                    restart();
                                                                    load();
                                                                }})),
      older_(*this) {
    if (page.entry().listPos != 0) list_.scrollToY(page.entry().listPos);
}

void CommentSection::restart() {
    sorting_.reset();
    latestCmntID_ = 0;
    seenCommentIds_.clear();
    // The reply that would clear this flag went with sorting_; left true, it would block later
    // refreshes.
    isFetchingNewer_ = false;

    const TableView::Batch batch(list_);
    while (list_.rowCount() > sortRow_.index() + 1) list_.deleteRow(*list_.rows().back());
    older_.restart();
}

double CommentSection::revealedEnd() const {
    const TableRow* notice = older_.emptyNotice();
    return notice ? notice->topOffset() + notice->height() : topOffset();
}

CommentQuery CommentSection::query(CommentAge age, PageRange range) const {
    return {.age = age, .sort = sortRow_.sort(), .latestCmntID = latestCmntID_, .range = range};
}

void CommentSection::jumpToEntryPosition() {
    if (page_.entry().listPos != 0) return list_.scrollToY(page_.entry().listPos);
    const auto* highlighted = list_.findRow<CommentRow>(&CommentRow::isHighlighted);
    const auto* sticky = list_.findRow<TableRow>(&TableRow::isCategory);
    // Scroll positions are negative: with a header 30 high and the comment at 900, -870 puts it
    // just below the header.
    if (highlighted && sticky) list_.scrollToY(sticky->height() - highlighted->topOffset());
}

void CommentSection::fetchNewer() {
    // The flag is raised only while the visit is alive, and both outcomes of the request lower it.
    if (!page_.visit().isAlive() || std::exchange(isFetchingNewer_, true)) return;
    const auto show = [this](CommentPage page) {
        isFetchingNewer_ = false;
        showNewer(std::move(page.comments));
    };
    api::fetchComments(sorting_, page_.record(), query(CommentAge::Newer, range()), show,
                       [this] { isFetchingNewer_ = false; });
}

void CommentSection::showNewer(std::vector<Comment> comments) {
    if (comments.empty()) return;
    updateAges();
    const size_t top = sortRow_.index() + 1;
    size_t count = 0;
    double height = 0;
    for (Comment& comment : comments) {
        // Each row goes in at the same index, so a, b, c in the reply read c, b, a from the top.
        const CommentRow* row = insert(top, std::move(comment));
        if (!row) continue;
        older_.noteInsertion();
        ++count;
        height += row->height();
    }
    // Two new rows of 50 and 60 push the older ones down by 110, so those start from -110 and
    // slide into place.
    if (count > 0) settleRowsFrom(top + count, -height);
}

void CommentSection::addPosted(Comment comment) { showNewer({std::move(comment)}); }

void CommentSection::showEdited(CommentId id, const QString& message) {
    auto* row = list_.findRow<CommentRow>([id](const CommentRow& row) { return row.comment()->id == id; });
    if (row) row->setMessage(message);
}

void CommentSection::remove(CommentRow& row) {
    // A thread emptied this way shows no notice.
    older_.noteRemoval();
    row.fadeOut({row, [this, &row] {
                     list_.deleteRow(row);
                     settleRowsFrom(row.index(), row.height());
                 }});
}

CommentRow* CommentSection::insert(size_t index, Comment comment) {
    latestCmntID_ = std::max(latestCmntID_, comment.id);
    // An id stays in the set after its row is removed, so a refresh does not bring the comment
    // back.
    if (!seenCommentIds_.insert(comment.id).second) return nullptr;
    return &list_.insertRowAt<CommentRow>(index, page_, std::move(comment), onAction_);
}

void CommentSection::updateAges() {
    for (CommentRow* row : list_.rowsOf<CommentRow>()) row->updateAge();
}

void CommentSection::settleRowsFrom(size_t index, double distance) {
    for (CommentRow* row : list_.rowsOf<CommentRow>()) {
        row->updateTopLine();
        if (row->index() >= index) row->slideFrom(distance);
    }
}

}  // namespace tollundra::uploadpage
