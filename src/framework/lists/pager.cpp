/*
 * Decides when a paged list asks for its next page and which row stands at its end, while a
 * subclass sends the requests and appends the records. After fetch(), an answer is wrapped in
 * beginPage() and endPage(), and a failure goes to pageFailed(). range_ moves forward when a later
 * page is asked for, not when it arrives, so a failure has to move it back.
 */
#include "framework/lists/pager.h"

#include "framework/widgets/follow_scrolling.h"

namespace tollundra {

Pager::Pager(const Mortal& visit, TableView& table, const SceneProperties& entry, Paging paging)
    : table_(table),
      paging_(std::move(paging)),
      first_{entry.start, entry.pop},
      range_(first_),
      listPos_(entry.listPos) {
    showFirstLoading();
    table_.onScroll(visit, [this, pager = Owner(*this)](const ScrollEvent& event) {
        if (pager.isAlive()) handleScroll(event);
    });
}

void Pager::fetch() {
    // Set before the request, so that an answer given at once can clear it through beginPage().
    isFetching_ = true;
    request(range_);
}

void Pager::fetchNext() {
    if (!loadMore_ || isFetching_) return;
    // With a first page of 25 and a laterPop of 30, {0, 25} becomes {25, 30}. The old size is kept
    // because the new range no longer holds it.
    formerPop_ = range_.pop;
    range_ = {range_.start + range_.pop, paging_.laterPop.value_or(range_.pop)};
    waitsForLimit_ = paging_.oncePerLimit;
    fetch();
}

void Pager::pageFailed() {
    isFetching_ = false;
    // {25, 30} with a former size of 25 goes back to {0, 25}. A failed first page has no former
    // size and keeps its range.
    if (const auto former = std::exchange(formerPop_, std::nullopt)) range_ = {range_.start - *former, *former};
}

void Pager::restart() {
    range_ = first_;
    formerPop_.reset();
    loadMore_ = isFetching_ = hasFirstPage_ = waitsForLimit_ = false;
    showFirstLoading();
}

void Pager::restart(const SceneProperties& entry) {
    first_ = {entry.start, entry.pop};
    listPos_ = entry.listPos;
    restart();
}

void Pager::fetchNextIfNear() {
    if (waitsForLimit_ || !paging_.reach) return;
    // The position is negative once the list is scrolled down, so the sum is where the rows end:
    // 3000 of rows at -2200 end at 800, within a reach of 880.
    if (table_.getContentPosition() + table_.virtualContentHeight() < paging_.reach()) fetchNext();
}

void Pager::handleScroll(const ScrollEvent& event) {
    // This comes before the wait is lifted, so the event that lifts it does not itself ask for a
    // page.
    fetchNextIfNear();
    if (startsOwnMove(event.type)) waitsForLimit_ = false;
}

void Pager::showLoading(const Notice& notice) {
    if (endRow_) table_.deleteRow(*endRow_);
    endRow_ = table_.insertRow<LoadingRow>(notice);
}

void Pager::showFirstLoading() {
    if (!paging_.addLoadingRow) return showLoading(paging_.loading);
    if (endRow_) table_.deleteRow(*endRow_);
    endRow_ = paging_.addLoadingRow();
}

SceneValues Pager::placeToReturnTo() const {
    // A later page that has not arrived must not be counted, or paging would skip it after the return.
    const int loaded = isFetching_ && hasFirstPage_ ? range_.start : range_.start + range_.pop;
    return {.listPos = table_.getContentPosition() + paging_.returnShift, .pop = loaded, .start = 0};
}

void Pager::beginPage() {
    isFetching_ = false;
    formerPop_.reset();
    if (endRow_) table_.deleteRow(*endRow_);
}

void Pager::endPage(bool loadMore, bool isEmpty) {
    loadMore_ = loadMore;
    showEnd(isEmpty);
    // A level that has never been scrolled holds 0 or the usual top padding, whatever this list's own is.
    const bool wasScrolled = listPos_ != 0 && listPos_ != kTopPadding;
    if (!std::exchange(hasFirstPage_, true) && paging_.restoresPosition && wasScrolled) table_.scrollToY(listPos_);
}

void Pager::noteInsertion() {
    // The records below have moved down by one, so an unchanged start would fetch the last loaded
    // record again.
    ++range_.start;
    if (emptyNotice_) table_.deleteRow(*emptyNotice_);
}

void Pager::noteEmptied() {
    if (!endRow_) showEnd(true);
}

void Pager::showEnd(bool isEmpty) {
    const bool showsNotice = isEmpty && !paging_.empty.text.isEmpty();
    if (showsNotice && (!loadMore_ || paging_.emptyOutranksMore)) {
        endRow_ = emptyNotice_ = table_.insertRow<EmptyRow>(paging_.empty);
    } else if (loadMore_) {
        endRow_ = paging_.addMoreRow ? paging_.addMoreRow() : &table_.insertRow<LoadingRow>();
    }
}

}  // namespace tollundra
