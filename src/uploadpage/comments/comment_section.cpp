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

CommentSection::CommentSection(UploadPage& page, CommentRow::OnAction onAction)
    : page_(page),
      list_(page.list()),
      onAction_(std::move(onAction)),
      sortRow_(list_.insertRow<CommentSortRow>(Callback<void()>{*this,
                                                                [this] {
                                                                    restart();
                                                                    load();
                                                                }})),
      range_(page.state().comments) {
    restart();
    list_.onScroll(page.visit(), [this](const ScrollEvent&) { pageIfNearEnd(); });
    if (page.entry().listPos != 0) list_.scrollToY(page.entry().listPos);
}

void CommentSection::restart() {
    sorting_.reset();
    range_ = {page_.entry().start, page_.entry().pop};
    latestCmntID_ = 0;
    seenCommentIds_.clear();
    hasLoaded_ = canPage_ = isFetchingNewer_ = false;

    const TableView::Batch batch(list_);
    while (list_.rowCount() > sortRow_.index() + 1) list_.deleteRow(*list_.rows().back());
    lastRow_ = list_.insertRow<LoadingCommentsRow>();
}

double CommentSection::revealedEnd() const {
    const TableRow* notice = dynamic_cast<const EmptyRow*>(lastRow_.get());
    return notice ? notice->topOffset() + notice->height() : topOffset();
}

CommentQuery CommentSection::query(CommentAge age) const {
    return {.age = age, .sort = sortRow_.sort(), .latestCmntID = latestCmntID_, .range = range_};
}

void CommentSection::pageIfNearEnd() {
    const double unseen = list_.virtualContentHeight() + list_.getContentPosition() - list_.frame().height();
    if (!canPage_ || unseen >= kPagingDistance) return;
    canPage_ = false;
    const int formerPop = std::exchange(range_.pop, kCommentsPerPage);
    range_.start += formerPop;
    fetchOlder([this, formerPop] {
        range_.start -= formerPop;
        range_.pop = formerPop;
        canPage_ = true;
    });
}

void CommentSection::fetchOlder(const OnFailure& failed) {
    api::fetchComments(
        sorting_, page_.record(), query(CommentAge::Older), [this](CommentPage page) { showOlder(std::move(page)); },
        failed);
}

void CommentSection::showOlder(CommentPage page) {
    const TableView::Batch batch(list_);
    dropLastRow();
    if (!page.comments.empty()) updateAges();
    for (Comment& comment : page.comments) insert(list_.rowCount(), std::move(comment));

    canPage_ = page.loadMore;
    if (!list_.findRow<CommentRow>()) {
        lastRow_ =
            list_.insertRow<EmptyRow>(Notice{.text = "Be the first to comment this upload!", .font = Font::light(14)});
    } else if (page.loadMore) {
        lastRow_ = list_.insertRow<LoadingRow>();
    }

    if (std::exchange(isFirstPage_, false)) jumpToEntryPosition();
    if (!std::exchange(hasLoaded_, true) && sortRow_.sort() == CommentsSort::Newest) {
        every(sorting_, appInfo().comment_refresh_rate, [this] { fetchNewer(); });
    }
}

void CommentSection::jumpToEntryPosition() {
    if (page_.entry().listPos != 0) return list_.scrollToY(page_.entry().listPos);
    const auto* highlighted = list_.findRow<CommentRow>(&CommentRow::isHighlighted);
    const auto* sticky = list_.findRow<TableRow>(&TableRow::isCategory);
    if (highlighted && sticky) list_.scrollToY(sticky->height() - highlighted->topOffset());
}

void CommentSection::fetchNewer() {
    if (!page_.visit().isAlive() || std::exchange(isFetchingNewer_, true)) return;
    const auto show = [this](CommentPage page) {
        isFetchingNewer_ = false;
        showNewer(std::move(page.comments));
    };
    api::fetchComments(sorting_, page_.record(), query(CommentAge::Newer), show, [this] { isFetchingNewer_ = false; });
}

void CommentSection::showNewer(std::vector<Comment> comments) {
    if (comments.empty()) return;
    updateAges();
    const bool wasEmpty = dynamic_cast<EmptyRow*>(lastRow_.get()) != nullptr;
    if (wasEmpty) dropLastRow();

    const size_t top = sortRow_.index() + 1;
    size_t count = 0;
    double height = 0;
    for (Comment& comment : comments) {
        const CommentRow* row = insert(top, std::move(comment));
        if (!row) continue;
        ++range_.start;
        ++count;
        height += row->height();
    }
    if (count > 0) settleRowsFrom(top + count, -height);
}

void CommentSection::addPosted(Comment comment) { showNewer({std::move(comment)}); }

void CommentSection::showEdited(CommentId id, const QString& message) {
    auto* row = list_.findRow<CommentRow>([id](const CommentRow& row) { return row.comment()->id == id; });
    if (row) row->setMessage(message);
}

void CommentSection::remove(CommentRow& row) {
    --range_.start;
    row.fadeOut({row, [this, &row] {
                     list_.deleteRow(row);
                     settleRowsFrom(row.index(), row.height());
                 }});
}

CommentRow* CommentSection::insert(size_t index, Comment comment) {
    latestCmntID_ = std::max(latestCmntID_, comment.id);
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

void CommentSection::dropLastRow() {
    if (lastRow_) list_.deleteRow(*lastRow_);
}

}  // namespace tollundra::uploadpage
