// How a table view turns touches into row events, and keeps the rows' views in step with the moving content.

#include <cmath>

#include "framework/widgets/table_view.h"
#include "platform/time/timers.h"

namespace tollundra {
namespace {

using Type = ScrollEvent::Type;

// Further up or down than this, a touch is a scroll.
constexpr double kVerticalSlop = 3;
constexpr double kSwipeDistance = 6;
constexpr Millis kPressDelay = 110ms;
constexpr int kBounceFrames = 14;

}  // namespace

void TableView::report(const ScrollEvent& event) {
    // Listeners hear one beginning and one end for each period of movement, however many touches it takes.
    if (event.type == Type::BeganScroll && std::exchange(isScrolling_, true)) return;
    if (event.type == Type::EndedScroll && !std::exchange(isScrolling_, false)) return;
    if (event.type == Type::Press) {
        gestureFrames_.cancel();
        rowTimer_.cancel();
        gesture_ = {};
        reRender();
    }

    ScrollView::report(event);

    if (event.byWheel) {
        if (event.type == Type::Moved) reRender();
        return;
    }
    switch (event.type) {
        case Type::Press: beginGesture(event.touch); break;
        case Type::Moved: moveGesture(event.touch); break;
        case Type::Release: endGesture(); break;
        case Type::MovingToTopLimit:
        case Type::MovingToBottomLimit:
        case Type::ScrollToY: followAnimation(); break;
        default: break;
    }
}

void TableView::beginGesture(const Touch& touch) {
    // A control that hands its touch over has already seen it turn into a scroll.
    const bool isScroll = std::abs(touch.y - touch.yStart) > kVerticalSlop;
    gesture_ = {.row = getRowAtCoordinate(touch.y), .start = touch.time, .canSwipe = !isScroll, .canSelect = !isScroll};
    gestureFrames_ = everyFrame(*this, [this] { stepGesture(); });
}

void TableView::moveGesture(const Touch& touch) {
    TableRow* row = gesture_.row.get();
    const double dx = touch.x - touch.xStart;
    if (!gesture_.canSwipe) {
        // Drawing the row anew takes back whatever highlight it gave itself for the press.
        if (row && std::exchange(row->isTouched_, false) && !row->options_.dontRenderOnTouch) row->needsRedraw_ = true;
        reRender();
    } else if (std::abs(touch.y - touch.yStart) > kVerticalSlop) {
        gesture_.canSwipe = false;
        gesture_.canSelect = false;
    } else if (row && !disableSwipeEvents_ && std::abs(dx) > kSwipeDistance) {
        swipe(*row, dx > 0 ? RowEvent::SwipeRight : RowEvent::SwipeLeft);
    }
}

void TableView::swipe(TableRow& row, RowEvent direction) {
    gesture_ = {};
    content().releaseTouchFocus();
    send(row, direction);
    row.isTouched_ = false;
    reRender();
}

void TableView::endGesture() {
    const Gesture gesture = std::exchange(gesture_, {});
    if (!gesture.row) return;
    TableRow& row = *gesture.row;
    if (!gesture.canSelect && !row.isTouched_) return;
    send(row, gesture.canSelect ? RowEvent::Tap : RowEvent::Release);
    row.isTouched_ = false;
    reRender();
}

void TableView::stepGesture() {
    motion().limitSpeed(maxVelocity_);
    report({Type::BeganScroll});

    if (!isFingerDown()) {
        if (motion().velocity() != 0) return;
        gestureFrames_.cancel();
        report({Type::EndedScroll});
        reRender();
    } else if (gesture_.canSelect && now() - gesture_.start > kPressDelay) {
        gesture_.canSelect = false;
        if (!gesture_.row) return;
        gesture_.row->isTouched_ = true;
        send(*gesture_.row, RowEvent::Press);
    } else if (!gesture_.canSelect && !content().hasTouchFocus()) {
        gestureFrames_.cancel();  // The touch went elsewhere, and nothing more can come of it here.
    }
}

void TableView::followAnimation() {
    rowTimer_.cancel();
    rowTimer_ = everyFrame(*this, [this, frames = 0]() mutable {
        if (++frames >= kBounceFrames && !isAnimating()) rowTimer_.cancel();
        reRender();
    });
}

void TableView::send(TableRow& row, RowEvent event) {
    if (row.view_) row.onEvent(event);
}

}  // namespace tollundra
