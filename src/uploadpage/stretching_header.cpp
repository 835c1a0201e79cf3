/*
 * Keeps the top of the page in step with the list's scrolling by shifting and scaling two groups
 * inside their rows. The constructor ties the toolbar's collapse and adjust() to the list. The
 * groups come later, in either order, and each is placed as soon as it exists.
 */
#include "uploadpage/stretching_header.h"

#include "core/globals.h"
#include "framework/widgets/follow_scrolling.h"

namespace tollundra::uploadpage {
namespace {

constexpr double kSlowDownSpeed = 0.6;

double picturesHeight() { return globals().slideViewSize.height(); }

}  // namespace

StretchingHeader::StretchingHeader(TableView& list, Toolbar& toolbar, Pace pace) : list_(list), pace_(pace) {
    const ToolbarSlowDown slowDown{.height = kBylineHeight + picturesHeight(), .speed = kSlowDownSpeed};
    toolbar.collapseWith(list, pace == Pace::Slow ? slowDown : ToolbarSlowDown());
    followScrolling(list, *this, [this] { adjust(); });
}

Group& StretchingHeader::addByline(RowView& view) {
    byline_ = view.add<Group>();
    adjust();
    return *byline_;
}

Group& StretchingHeader::addPictures(RowView& view) {
    pictures_ = view.add<Group>();
    adjust();
    return *pictures_;
}

void StretchingHeader::adjust() const {
    const double position = list_.getContentPosition();
    const bool hasGoneBy = -position > kBylineHeight + picturesHeight() + kDotsHeight + Toolbar::kHeight;
    const double lag = pace_ == Pace::Slow && !hasGoneBy ? 1 - kSlowDownSpeed : 0;
    // Pulled down, the offset cancels the list's movement. On a slow page at -100 it is 40, so the
    // group rises by 60.
    const double y = position > 0 ? -position : -position * lag;

    if (byline_) byline_->setY(y);
    if (!pictures_) return;
    // With pictures 200 high, a pull of 50 scales them by 1.25, and moving left by an eighth of
    // the screen width keeps them centred.
    const double scale = 1 + std::max(position, 0.0) / picturesHeight();
    pictures_->setScale(scale);
    pictures_->moveTo((1 - scale) * screenWidth() / 2, y);
}

}  // namespace tollundra::uploadpage
