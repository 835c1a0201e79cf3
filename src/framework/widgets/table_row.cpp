/*
 * Rows take their width and position from the table and hand redraws and height changes back to
 * it, which makes and drops the views.
 */
#include "framework/widgets/table_row.h"

#include "framework/widgets/table_view.h"

namespace tollundra {

RowView::RowView(double width, const RowOptions& options, bool withLine)
    : background_(add<Rect>(width, options.height - (options.backgroundStopAtLine ? 1 : 0), options.rowColor)) {
    if (withLine) line_ = add<Line>(0, options.height, width, options.height, options.lineColor);
}

void RowView::holdNativeObject(DisplayObject& object) {
    insert(object);
    nativeObject_ = object;
}

void RowView::parkNativeObject() {
    if (!nativeObject_) return;
    stage().insert(*nativeObject_);
    // The object's top-left corner lands on the screen's bottom-right one, so none of it shows.
    nativeObject_->moveBy(screenWidth() - nativeObject_->left(), screenHeight() - nativeObject_->top());
}

double TableRow::width() const { return table_->frame().width(); }

double TableRow::top() const { return table_->placedAt_ + topOffset_; }

void TableRow::redraw() {
    if (isAlive()) table_->redrawRow(*this);
}

void TableRow::setHeight(double height) {
    if (!isAlive()) return;
    options_.height = height;
    // Only offsets change here; the views of the later rows move in the pass that redraw() asks
    // for.
    table_->layOutFrom(index_);
    redraw();
}

}  // namespace tollundra
