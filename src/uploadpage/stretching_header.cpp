#include "uploadpage/stretching_header.h"

#include "core/globals.h"
#include "platform/time/timers.h"

namespace tollundra::uploadpage {
namespace {

constexpr double kSlowDownSpeed = 0.6;
constexpr int kFramesToRest = 3;

double picturesHeight() { return globals().slideViewSize.height(); }

}  // namespace

StretchingHeader::StretchingHeader(TableView& list, Toolbar& toolbar, Pace pace) : list_(list), pace_(pace) {
    const ToolbarSlowDown slowDown{.height = kBylineHeight + picturesHeight(), .speed = kSlowDownSpeed};
    toolbar.collapseWith(list, pace == Pace::Slow ? slowDown : ToolbarSlowDown());
    list.onScroll(*this, [this](const ScrollEvent& event) { handleScroll(event); });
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

void StretchingHeader::handleScroll(const ScrollEvent& event) {
    using enum ScrollEvent::Type;
    adjust();
    // The list reports only the start of a move that it makes by itself.
    if (event.type != MovingToTopLimit && event.type != MovingToBottomLimit && event.type != ScrollToY) return;
    followUp_.cancel();
    followUp_ = everyFrame(*this, [this, restingFrames = 0, last = list_.getContentPosition()]() mutable {
        adjust();
        const bool rests = std::exchange(last, list_.getContentPosition()) == list_.getContentPosition();
        restingFrames = rests ? restingFrames + 1 : 0;
        if (restingFrames == kFramesToRest) followUp_.cancel();
    });
}

void StretchingHeader::adjust() const {
    const double position = list_.getContentPosition();
    const bool hasGoneBy = -position > kBylineHeight + picturesHeight() + kDotsHeight + Toolbar::kHeight;
    const double lag = pace_ == Pace::Slow && !hasGoneBy ? 1 - kSlowDownSpeed : 0;
    const double y = position > 0 ? -position : -position * lag;

    if (byline_) byline_->setY(y);
    if (!pictures_) return;
    const double scale = 1 + std::max(position, 0.0) / picturesHeight();
    pictures_->setScale(scale);
    pictures_->moveTo((1 - scale) * screenWidth() / 2, y);
}

}  // namespace tollundra::uploadpage
