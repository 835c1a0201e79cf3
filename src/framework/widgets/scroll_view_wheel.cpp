// Scrolling with a wheel or trackpad. To the list's listeners a run of turns looks like one drag.

#include <cmath>

#include "framework/widgets/hand_over.h"
#include "framework/widgets/scroll_view.h"
#include "platform/time/timers.h"

namespace tollundra {
namespace {

using Type = ScrollEvent::Type;

// The share of the remaining way covered in one frame, so that a notch glides instead of jumping.
constexpr double kGlideShare = 0.35;
// Turns closer together than this belong to one scroll.
constexpr Millis kPauseBetweenScrolls = 150ms;

}  // namespace

bool ScrollView::turnWheel(const Wheel& wheel) {
    if (content_.hasTouchFocus()) return true;

    const bool isNested = enclosingList(*this) != nullptr;
    const bool mostlySideways = std::abs(wheel.dx) > std::abs(wheel.dy);
    // Most mice have only the vertical wheel: it moves a strip too, unless there is a page around it to move.
    const bool horizontal = mostlySideways || (options_.verticalScrollDisabled && !isNested);
    const ScrollLimits limits = horizontal ? horizontalLimits() : verticalLimits();
    const bool axisIsOff = horizontal ? options_.horizontalScrollDisabled : options_.verticalScrollDisabled;
    if (axisIsOff || (limits.end >= limits.start && (horizontal || isNested))) return false;
    // A list inside another leaves it the turns that it has no room for.
    const double distance = mostlySideways ? wheel.dx : wheel.dy;
    const double at = horizontal ? content_.x() : content_.y();
    if (isNested && (distance > 0 ? at >= limits.start : at <= limits.end)) return false;

    const Axis axis = horizontal ? Axis::Horizontal : Axis::Vertical;
    if (!glide_.frames.isActive() || axis_ != axis) beginGlide(axis, wheel.position);
    glide_.remaining += distance;
    glide_.lastTurn = now();
    return true;
}

void ScrollView::beginGlide(Axis axis, QPointF pointerPosition) {
    stopMoving();
    axis_ = axis;
    fingerDown_ = false;
    hasScrolled_ = false;
    touchStart_ = pointerPosition;
    glide_ = {.frames = everyFrame(*this, [this] { glide(); })};
    report({Type::Press, touchAtStart(), true});
    report({Type::BeganScroll, {}, true});
}

void ScrollView::glide() {
    if (std::abs(glide_.remaining) < 1) {
        if (now() - glide_.lastTurn > kPauseBetweenScrolls) endGlide();
        return;
    }
    cancelAnimation();
    const double step = std::copysign(std::ceil(std::abs(glide_.remaining) * kGlideShare), glide_.remaining);
    const double wanted = std::round(position() + step);
    const double reached = (isHorizontal() ? horizontalLimits() : verticalLimits()).settle(wanted);
    const bool hitLimit = reached != wanted;
    glide_.remaining = hitLimit ? 0 : glide_.remaining - step;
    setPosition(reached);
    showScrollBar();
    report({Type::Moved, touchAtStart(), true});

    const auto end = hitLimit ? std::optional(step > 0 ? ScrollEnd::Start : ScrollEnd::End) : std::nullopt;
    if (std::exchange(glide_.reportedEnd, end) != end && end) report({limitEvent(*end), {}, true});
}

void ScrollView::endGlide() {
    if (!glide_.frames.isActive()) return;
    glide_.frames.cancel();
    hideScrollBar();
    report({Type::Release, touchAtStart(), true});
    report({Type::EndedScroll, {}, true});
}

}  // namespace tollundra
