/*
 * Moves a content group under the finger, lets it coast and springs it back inside its limits,
 * telling the listeners at each stage. A press fixes the limits and starts runFrame on every
 * frame; moves choose an axis and then drag. Lifting the finger only clears `fingerDown_`, after
 * which runFrame coasts until the motion is spent. From there, or as soon as the content is
 * outside its limits, a tween takes over. Each new press or tween first stops what was moving the
 * content before.
 */
#include "framework/widgets/scroll_view.h"

#include <cmath>

#include "platform/time/timers.h"

namespace tollundra {
namespace {

using Type = ScrollEvent::Type;

// How far the finger travels before its axis is chosen.
constexpr double kAxisSlop = 3;

QRectF frameOf(const ScrollViewOptions& options) {
    return {options.left, options.top, options.width.value_or(screenWidth() - options.left),
            options.height.value_or(screenHeight() - options.top)};
}

}  // namespace

ScrollView::ScrollView(ScrollViewOptions options, bool isVirtualized)
    : options_(std::move(options)),
      isVirtualized_(isVirtualized),
      frame_(frameOf(options_)),
      bg_(add<Rect>(At::topLeft(0, 0), frame_.width(), frame_.height(), options_.bgColor)),
      content_(add<Group>()),
      rowLayer_(add<Group>()),
      fixed_(add<Group>()),
      scrollBar_(fixed_, frame_.size(), options_.scrollBarColor),
      motion_(options_.friction) {
    // An invisible rectangle gives the content its size, from which the limits are worked out,
    // even before anything is added to it.
    content_.add<Rect>(options_.scrollWidth.value_or(frame_.width()), options_.scrollHeight.value_or(frame_.height()))
        .setVisible(false);

    const auto scrollWithTouch = [this](const Touch& touch) {
        handleTouch(touch);
        return true;
    };
    // Both the background and the content feed handleTouch, so a drag can also start where the
    // content leaves the view bare.
    bg_.setHitTestable(true);
    bg_.onTouch(*this, scrollWithTouch);
    content_.onTouch(*this, scrollWithTouch);
    onWheel(*this, [this](const Wheel& wheel) { return turnWheel(wheel); });

    if (options_.mask) setMask(options_.mask, bg_.bounds().center());
    if (options_.clipped) clipTo(bg_.bounds());
    moveTo(frame_.left(), frame_.top());
}

Handle ScrollView::onScroll(Owner owner, std::function<void(const ScrollEvent&)> listener) {
    return listeners_.add(std::move(owner), [this, listener = std::move(listener)](const ScrollEvent& event) {
        // An earlier listener of the same event may have removed the list, and the later ones then
        // hear nothing.
        if (isAlive()) listener(event);
    });
}

// A frame of 400 with content of 1000 and a bottom padding of 20 gives an end of -620. The padding
// is taken off a given lower limit as well, whereas a given upper limit replaces the top padding.
ScrollLimits ScrollView::verticalLimits() const {
    return {options_.upperLimit.value_or(options_.topPadding),
            options_.lowerLimit.value_or(frame_.height() - contentHeight()) - options_.bottomPadding};
}

ScrollLimits ScrollView::horizontalLimits() const {
    return {options_.leftLimit.value_or(options_.leftPadding),
            options_.rightLimit.value_or(frame_.width() - content_.width()) - options_.rightPadding};
}

// The bottom edge of the background stays in place: with a frame of 400, a `y` of -50 gives a
// height of 450.
void ScrollView::extendTopTo(double y) {
    fixed_.setY(y);
    bg_.setY(y);
    bg_.setHeight(frame_.height() - y);
}

// The touch arrives in the middle of its movement, so this copy is turned into a beginning. It
// keeps its first starting point, which means the travel made so far already counts towards
// choosing the axis.
void ScrollView::takeFocus(Touch touch) {
    touch.phase = TouchPhase::Began;
    beginTouch(touch);
}

void ScrollView::handleTouch(const Touch& touch) {
    if (touch.began()) {
        beginTouch(touch);
    } else if (content_.hasTouchFocus()) {
        touch.moved() ? moveTouch(touch) : endTouch(touch);
    }
}

void ScrollView::beginTouch(const Touch& touch) {
    content_.takeTouchFocus();
    stopMoving();
    motion_.grab(touch.time);
    fingerDown_ = true;
    touchStart_ = {touch.xStart, touch.yStart};
    lastFinger_ = touch.position();
    // The limits are held for the whole gesture, coasting and spring back included; content that
    // grows meanwhile counts from the next press.
    touchLimitsX_ = horizontalLimits();
    touchLimitsY_ = verticalLimits();
    if (content_.width() <= frame_.width() && !options_.alwaysScrollable) options_.horizontalScrollDisabled = true;
    // A virtualized list has its axis from the start and so never passes through chooseAxis.
    axis_ = isVirtualized_ ? std::optional(Axis::Vertical) : std::nullopt;
    frames_ = everyFrame(*this, [this] { runFrame(); });
    report({Type::Press, touch});
}

void ScrollView::moveTouch(const Touch& touch) {
    cancelAnimation();
    const bool axisIsOff = isHorizontal() ? options_.horizontalScrollDisabled : options_.verticalScrollDisabled;
    // The move that chooses the axis does not scroll, and `lastFinger_` stays at the press. After
    // a press at 100 and a choice at 104, a move to 106 is a step of 6, so the content catches up
    // with the finger.
    if (!axis_) {
        chooseAxis(touch);
    } else if (followsFinger() && !axisIsOff) {
        const QPointF step = touch.position() - std::exchange(lastFinger_, touch.position());
        setPosition(isHorizontal() ? motion_.drag(position(), step.x(), touchLimitsX_, touch.time)
                                   : motion_.drag(position(), step.y(), touchLimitsY_, touch.time));
    }
    report({Type::Moved, touch});
}

// A travel of 2 across and 4 down chooses the vertical axis, as does a tie, while one of exactly 3
// chooses nothing yet. With both axes disabled none is ever chosen here.
void ScrollView::chooseAxis(const Touch& touch) {
    if (options_.verticalScrollDisabled && options_.horizontalScrollDisabled) return;
    const double dx = std::abs(touch.x - touchStart_.x());
    const double dy = std::abs(touch.y - touchStart_.y());
    if (std::max(dx, dy) <= kAxisSlop) return;
    axis_ = dy < dx ? Axis::Horizontal : Axis::Vertical;
    hasScrolled_ = true;
    report({Type::BeganScroll});
}

void ScrollView::endTouch(const Touch& touch) {
    fingerDown_ = false;
    // Sets the clock to the moment of lifting, so that the first coasting step covers only the
    // time since then.
    motion_.release(touch.time);
    content_.releaseTouchFocus();
    report({Type::Release, touch});
}

void ScrollView::stopMoving() {
    endGlide();
    cancelAnimation();
    frames_.cancel();
    motion_.stop();
    scrollBar_.cancelHiding();
}

// While the finger is down the frames only count how long it has rested. Once it is up, they coast
// or bring the content to rest.
void ScrollView::runFrame() {
    showScrollBar();
    if (fingerDown_) {
        motion_.holdForFrame();
        // A touch that went elsewhere never ends here; there is nothing to watch until the next one.
        if (!content_.hasTouchFocus()) {
            frames_.cancel();
            hideScrollBar();
        }
    } else if (motion_.isSpent()) {
        comeToRest();
    } else {
        coast();
    }
}

void ScrollView::coast() {
    setPosition(motion_.coast(position(), now()));
    showScrollBar();
    // Needs the position just set. When it starts a spring back it cancels the frames, so this is
    // the last coasting step.
    bounceIfOutside();
    report({Type::Moved, touchAtStart()});
}

void ScrollView::comeToRest() {
    frames_.cancel();
    motion_.stop();
    // Coasting leaves half units: -115.5 becomes -116. This comes before the check of the limits,
    // because rounding down can itself carry the content past its end.
    setPosition(std::floor(position()));
    bounceIfOutside();
    reportEndOfScroll();
    if (!isAnimating()) hideScrollBar();
}

void ScrollView::bounceIfOutside() {
    // A running move was asked for after the finger lifted, and decides where the content ends up.
    if (isAnimating()) return;
    const ScrollLimits& limits = isHorizontal() ? touchLimitsX_ : touchLimitsY_;
    const auto side = limits.reboundFrom(position());
    if (!side) return;

    frames_.cancel();
    Tween bounce{.time = kMoveToBoundsAnimTime, .ease = kMoveToBoundsEase};
    (isHorizontal() ? bounce.x : bounce.y) = limits.at(*side);
    // animateContent cancels `barFollowing_` along with the previous tween, so the bar may start
    // following only after this call.
    animateContent(bounce, BlockTouch::No, {*this, [this] { finishBounce(); }});
    if (!isHorizontal()) barFollowing_ = everyFrame(*this, [this] { showScrollBar(); });
    report({limitEvent(*side)});
}

// The bar goes once the content has come to rest, also after a touch that never chose its axis.
void ScrollView::finishBounce() {
    if (barFollowing_.isActive()) showScrollBar();
    hideScrollBar();
    reportEndOfScroll();
}

void ScrollView::reportEndOfScroll() {
    // Clearing the flag makes sure that one scroll reports its end once, though both comeToRest
    // and finishBounce come here. A plain tap that never set it reports nothing.
    if (!std::exchange(hasScrolled_, false)) return;
    scrollBar_.hideSoon();
    report({Type::EndedScroll});
}

void ScrollView::scrollToPosition(std::optional<double> x, std::optional<double> y, Millis time,
                                  Callback<void()> onComplete) {
    // With neither coordinate nothing moves, and `onComplete` is not called either.
    if (!x && !y) return;
    // A vertical move alone blocks touches while it runs; one that includes `x` does not.
    animateContent({.time = time, .ease = Ease::InOutQuad, .x = x, .y = y}, x ? BlockTouch::No : BlockTouch::Yes,
                   std::move(onComplete));
}

void ScrollView::scrollToTop(Millis time, Callback<void()> onComplete) {
    animateContent({.time = time, .ease = Ease::OutQuad, .y = 0}, BlockTouch::No, std::move(onComplete));
}

void ScrollView::scrollToBottom(Millis time, Callback<void()> onComplete) {
    // With a frame of 400 and content of 1000 this goes to -600; paddings and limits set in the
    // options play no part.
    animateContent({.time = time, .ease = Ease::InOutQuad, .y = frame_.height() - contentHeight()}, BlockTouch::No,
                   std::move(onComplete));
}

void ScrollView::scrollToLeft(Millis time, Callback<void()> onComplete) {
    scrollToPosition(0, std::nullopt, time, std::move(onComplete));
}

void ScrollView::scrollToRight(Millis time, Callback<void()> onComplete) {
    scrollToPosition(frame_.width() - content_.width(), std::nullopt, time, std::move(onComplete));
}

// Ends the previous tween and takes away the remaining speed and glide first, so that they do not
// pull the content away from the new target.
void ScrollView::animateContent(const Tween& tween, BlockTouch blockTouch, Callback<void()> onComplete) {
    cancelAnimation();
    motion_.stop();
    glide_.remaining = 0;
    animation_ = transitions::to(content_, tween, blockTouch, std::move(onComplete));
}

void ScrollView::cancelAnimation() {
    animation_.cancel();
    barFollowing_.cancel();
}

void ScrollView::showScrollBar() {
    if (!options_.hideScrollBar && isAlive()) scrollBar_.show(contentHeight(), content_.y());
}

void ScrollView::hideScrollBar() {
    barFollowing_.cancel();
    scrollBar_.hideSoon();
}

void ScrollView::setPosition(double position) { isHorizontal() ? content_.setX(position) : content_.setY(position); }

ScrollEvent::Type ScrollView::limitEvent(ScrollEnd side) const {
    if (isHorizontal()) return side == ScrollEnd::Start ? Type::MovingToLeftLimit : Type::MovingToRightLimit;
    return side == ScrollEnd::Start ? Type::MovingToTopLimit : Type::MovingToBottomLimit;
}

// While coasting there is no finger, so the touch lies where the press began and a listener that
// measures its travel gets 0.
Touch ScrollView::touchAtStart() const {
    return {TouchPhase::Moved, touchStart_.x(), touchStart_.y(), touchStart_.x(), touchStart_.y(), now()};
}

}  // namespace tollundra
