/*
 * Keeps offsets for all rows but views only for those near the screen. Inserting or deleting a row
 * runs layOutFrom(), which renews indices and offsets, and then reRender(), which reads the
 * content's position and places first the rows, then the sticking category. The views do not move
 * with the content, so a move shows only after reRender().
 */
#include "framework/widgets/table_view.h"

#include "platform/time/timers.h"

namespace tollundra {
namespace {

// The next category row slides this far under the sticking one as it pushes it out.
constexpr double kHeaderOverlap = 2;

ScrollViewOptions scrollOptionsOf(const TableViewOptions& options) {
    return {.left = options.left,
            .top = options.top,
            .width = options.width,
            .height = options.height,
            .bgColor = options.bgColor,
            .mask = options.mask,
            .clipped = options.clipped,
            .topPadding = options.topPadding,
            .bottomPadding = options.bottomPadding,
            .horizontalScrollDisabled = true,
            .friction = options.friction,
            .hideScrollBar = options.hideScrollBar,
            .scrollBarColor = options.scrollBarColor};
}

}  // namespace

TableView::Batch::Batch(TableView& table) : table_(table) { ++table_.renderHolds_; }

TableView::Batch::~Batch() {
    --table_.renderHolds_;
    table_.reRender();
}

TableView::TableView(const TableViewOptions& options)
    : ScrollView(scrollOptionsOf(options), true),
      noLines_(options.noLines),
      disableSwipeEvents_(options.disableSwipeEvents),
      renderThresh_(options.renderThresh),
      maxVelocity_(options.maxVelocity),
      placedAt_(options.topPadding) {
    fixed().setY(options.categoryYPos);
    content().setY(options.topPadding);
}

void TableView::willBeRemoved() {
    for (const auto& row : rows_) row->die();
}

void TableView::adoptRow(size_t index, std::unique_ptr<TableRow> row) {
    index = std::min(index, rows_.size());
    if (rows_.empty()) placedAt_ = getContentPosition();
    row->table_ = this;
    row->origTop_ = placedAt_ + virtualContentHeight_;
    rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(index), std::move(row));
    layOutFrom(index);
    reRender();
}

void TableView::deleteRow(TableRow& row) {
    if (!row.isAlive()) return;
    const auto place = rows_.begin() + static_cast<std::ptrdiff_t>(row.index_);
    std::erase(categories_, &row);
    // The row outlives its slot: deletedRows_ owns it now, so row.index_ can still be read below.
    retireRow(std::move(*place));
    rows_.erase(place);
    layOutFrom(row.index_);
    reRender();
}

void TableView::deleteAllRows() {
    categories_.clear();
    virtualContentHeight_ = 0;
    for (auto& row : std::exchange(rows_, {})) retireRow(std::move(row));
}

void TableView::retireRow(std::unique_ptr<TableRow> row) {
    if (headerRow_.get() == row.get()) dispose(header_);
    dispose(row->view_);
    row->die();
    // Only the first row of a run starts the timer, so 100 rows deleted together are freed by one
    // call.
    if (deletedRows_.empty()) after(*this, 0ms, [this] { std::exchange(deletedRows_, {}).clear(); });
    deletedRows_.push_back(std::move(row));
}

// The rows before `index` are unchanged, so adding one at the end costs the same however long the list is.
void TableView::layOutFrom(size_t index) {
    while (!categories_.empty() && categories_.back()->index_ >= index) categories_.pop_back();
    // With heights 40 and 56 before it, row 2 starts at 96. If no row is left from `index` on,
    // this is already the total.
    double offset = index == 0 ? 0 : rows_[index - 1]->topOffset_ + rows_[index - 1]->height();
    for (; index < rows_.size(); ++index) {
        TableRow& row = *rows_[index];
        row.index_ = index;
        row.topOffset_ = offset;
        offset += row.height();
        if (row.isCategory()) categories_.push_back(&row);
    }
    virtualContentHeight_ = offset;
}

void TableView::redrawRow(TableRow& row) {
    row.needsRedraw_ = true;
    if (headerRow_.get() == &row) dropView(header_);
    reRender();
}

void TableView::reRenderFixedCategory() {
    if (!header_) return;
    dropView(header_);
    reRender();
}

// A row's render() may insert, delete or redraw rows. The pass that it asks for runs after the present one.
void TableView::reRender() {
    renderIsDue_ = true;
    if (renderHolds_ > 0) return;
    ++renderHolds_;
    // A call from within render() finds the hold above and only sets the flag, so the loop goes
    // round once more. A render() that redraws its own row every time would never let it end. It
    // may also remove the table, hence isAlive() before each half.
    while (isAlive() && std::exchange(renderIsDue_, false)) {
        placeRows();
        if (isAlive()) placeHeader();
    }
    --renderHolds_;
}

void TableView::placeRows() {
    placedAt_ = getContentPosition();
    // With a view 600 high and a threshold of 200, a row is kept if its bottom is greater than
    // -200 and its top less than 800.
    const auto isAbove = [this](const auto& row) { return row->bottom() <= -renderThresh_; };
    const auto isBelow = [this](const auto& row) { return row->top() >= frame().height() + renderThresh_; };

    for (const auto& row : std::exchange(window_, {})) {
        if (row && (isAbove(row) || isBelow(row))) dropView(row->view_);
    }
    // The binary search needs bottoms that never fall from one row to the next, so heights must
    // not be negative.
    for (auto row = std::ranges::partition_point(rows_, isAbove); row != rows_.end() && !isBelow(*row); ++row) {
        window_.emplace_back(**row);
    }
    size_t slot = 0;
    for (const auto& row : window_) {
        if (row) placeRow(*row, slot++);
    }
}

void TableView::placeRow(TableRow& row, size_t slot) {
    if (std::exchange(row.needsRedraw_, false)) dropView(row.view_);
    const bool isNew = !row.view_;
    if (isNew) row.view_ = addView(rowLayer(), slot, row);
    row.view_->setY(row.top());
    // At or above the band the copy from placeHeader() stands in, so the row's own view hides.
    if (row.isCategory()) row.view_->setVisible(row.top() > fixed().y());
    // Last, because render() may delete the row and with it the view.
    if (isNew) row.render(*row.view_);
}

void TableView::placeHeader() {
    const double band = fixed().y();
    const auto next = std::ranges::partition_point(categories_, [&](const auto* row) { return row->top() <= band; });
    TableRow* stuck = next == categories_.begin() ? nullptr : *std::prev(next);
    const auto room = next == categories_.end() ? std::nullopt : std::optional((*next)->top() - band);

    if (stuck != headerRow_.get()) dropView(header_);
    headerRow_ = stuck;
    if (stuck && !header_) {
        header_ = addView(fixed(), 0, *stuck);
        stuck->render(*header_);
    }
    // If the next category is 30 below the band and the copy is 40 high, the copy moves to 30 - 38
    // = -8; from 38 on it rests at 0. render() may have deleted the row, so header_ is tested
    // again.
    if (header_) header_->setY(room ? std::min(*room - (header_->height() - kHeaderOverlap), 0.0) : 0);
}

RowView& TableView::addView(Group& layer, size_t slot, const TableRow& row) const {
    auto& view = layer.add<RowView>(frame().width(), row.options_, !noLines_);
    layer.insert(slot, view);
    return view;
}

void TableView::dropView(const Ref<RowView>& view) {
    if (!view) return;
    // Before remove(), or the native object would go with the view.
    view->parkNativeObject();
    view->remove();
}

// Goes by the rows' own rectangles: what a row draws beyond its edges does not take its neighbour's touches.
TableRow* TableView::getRowAtCoordinate(double screenY) const {
    const double y = fromScreen({0, screenY}).y();
    const auto found = std::ranges::find_if(
        window_, [y](const auto& row) { return row && row->view_ && row->top() <= y && y < row->bottom(); });
    return found == window_.end() ? nullptr : found->get();
}

void TableView::scrollToY(double y, Millis time, Ease ease, Callback<void()> onComplete) {
    const double end = frame().height() - virtualContentHeight_;
    // For 1000 of rows in a view 600 high, `end` is -400 and a `y` of -700 becomes -400. Rows that
    // total 300 give an `end` of 300, and the list rests at the top padding.
    if (y < end) y = end < 0 ? end : topPadding();
    moveContentTo(std::min(y, topPadding()), time, ease, std::move(onComplete));
}

void TableView::scrollWithinLimits(double y, Millis time) {
    const ScrollLimits limits = verticalLimits();
    // Content shorter than the view can put `end` past `start`; `start` then wins, where
    // std::clamp would be undefined.
    moveContentTo(std::min(std::max(y, limits.end), limits.start), time, Ease::OutCubic, {});
}

void TableView::moveContentTo(double y, Millis time, Ease ease, Callback<void()> onComplete) {
    if (time > 0ms) {
        animateContent({.time = time, .ease = ease, .y = y}, BlockTouch::Yes, std::move(onComplete));
        report({ScrollEvent::Type::ScrollToY});
        return;
    }
    cancelAnimation();
    content().setY(y);
    for (const auto& row : window_) {
        if (row) row->needsRedraw_ = true;
    }
    reRender();
    // Under a Batch this runs before the rows are drawn.
    onComplete();
}

void TableView::scrollToRow(const TableRow& row, Millis time, Ease ease) {
    // With a top padding of 20, a row at offset 300 gives -280, which puts its top at 20, unless
    // the list ends sooner.
    scrollToY(topPadding() - row.topOffset(), time, ease);
}

void TableView::scrollToBottom(Millis time, Callback<void()> onComplete) {
    const double end = frame().height() - virtualContentHeight_;
    scrollToY(end < 0 ? end : topPadding(), time, Ease::OutCubic, std::move(onComplete));
}

void TableView::extendTopTo(double y) {
    ScrollView::extendTopTo(y);
    // Both placeRow() and placeHeader() compare with the y of fixed(), which has just changed.
    reRender();
}

}  // namespace tollundra
