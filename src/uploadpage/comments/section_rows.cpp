/*
 * Draws the sort choice above the comments and the animated notice shown while they load. Choosing
 * a sort stores it in the row and the app data, then tells the owner, which reads it back through
 * sort() when it reloads.
 */
#include "uploadpage/comments/section_rows.h"

#include "core/display/spinner.h"
#include "framework/lists/notice_rows.h"
#include "framework/widgets/button.h"
#include "platform/time/timers.h"

namespace tollundra::uploadpage {
namespace {

constexpr double kSegmentWidth = 65;
constexpr double kSegmentHeight = 20;
constexpr int kMostDots = 3;

}  // namespace

CommentSortRow::CommentSortRow(Callback<void()> onChange)
    : TableRow({.height = 36, .lineColor = kTransparent}), onChange_(std::move(onChange)) {}

void CommentSortRow::render(RowView& view) {
    view.add<Rect>(width(), 1, black(40));
    view.add<Image>(At::centerRight(width() - 10, height() / 2), "comments_blocks.png", 60, 24);
    drawSegment(view, CommentsSort::TopRated, "comments_topRated", 8);
    drawSegment(view, CommentsSort::Newest, "comments_newest", 8 + kSegmentWidth);
}

void CommentSortRow::drawSegment(RowView& view, CommentsSort sort, const QString& image, double left) {
    const At place = At::centerLeft(left, height() / 2);
    // The present sort is a plain image, not a button, so it cannot be chosen again and cause a
    // needless reload.
    if (sort == sort_) {
        view.add<Image>(place, image + "-pressed.png", kSegmentWidth, kSegmentHeight);
    } else {
        view.add<Button>(
            place, image, kSegmentWidth, kSegmentHeight, *this, [this, sort] { choose(sort); }, kInList);
    }
}

void CommentSortRow::choose(CommentsSort sort) {
    sort_ = appdata().commentsSort = sort;
    creator::updateAppData();
    redraw();
    // Comes last, since the listener asks for comments by the sort_ set above.
    onChange_();
}

LoadingCommentsRow::LoadingCommentsRow() : TableRow(clearRow(62)) {
    every(*this, 400ms, [this] {
        // Cycles through 1 to kMostDots: from the initial 2 it goes to 3, then 3 % 3 + 1 = 1.
        dots_ = dots_ % kMostDots + 1;
        // The timer starts in the constructor, so it may fire before render() has made the label.
        if (label_) label_->setText(label());
    });
}

void LoadingCommentsRow::render(RowView& view) {
    creator::makeSprite(view, width() / 2, 22);
    label_ = view.add<Text>(At::center(width() / 2, 48), label(), Font::light(13));
    label_->setAnchor(Anchor::CenterLeft);  // The words stand still while the dots change.
}

}  // namespace tollundra::uploadpage
