/*
 * Slides the screen sideways to uncover the menu behind it. The group's `x()` tells the state: 0
 * is closed, above 0 shows the left menu, below 0 the right one. Buttons go through `toggle` and
 * `close` to `slideTo`; a finger on the edge strip goes through `touchStrip`, `dragTo` and
 * `endDrag`. A finished movement ends in `comeToRest`, which fits the strip to the new position
 * and, once closed, hides the menus and notifies `onClosed`.
 */
#include "framework/menu/sliding_group.h"

#include "core/display/touch_blocker.h"
#include "core/transitions.h"

namespace tollundra {
namespace {

constexpr Millis kSlideTime = 320ms;
constexpr Millis kNudgeTime = 180ms;
constexpr double kOvershoot = 4;

constexpr double kStripWidth = 12;
constexpr double kLeastDragStep = 2;
constexpr double kDecisiveDrag = 30;
constexpr double kGiveBeyondOpen = 0.15;

}  // namespace

void SlidingGroup::setMenu(MenuSide side, DisplayObject& menu, Callback<void()> onUncover) {
    menuOn(side) = {menu, std::move(onUncover)};
    menu.setVisible(false);
}

void SlidingGroup::addEdgeStrip() {
    auto& strip = add<Rect>(At::topLeft(0, 0), kStripWidth, screenHeight(), kTransparent);
    strip.onTouch(*this, [this](const Touch& touch) {
        touchStrip(touch);
        return true;
    });
    slideToReveal_ = strip;
}

void SlidingGroup::toggle(MenuSide side) {
    // Whichever menu is open, a toggle of either side closes it.
    if (!isClosed()) return close();
    uncover(side);
    if (menuOn(MenuSide::Right).object) coverScreen();
    // The left menu is uncovered by moving right, the other by moving left. With a menu width of
    // 260 the screen runs to 264 and settles at 260, or to -264 and -260.
    const double direction = side == MenuSide::Left ? 1 : -1;
    slideTo(direction * menuWidth(), direction * kOvershoot, Ease::InOutQuad, kSlideTime);
}

void SlidingGroup::close(Callback<void()> then) {
    slideTo(0, x() < 0 ? kOvershoot : -kOvershoot, Ease::InOutQuad, kSlideTime, std::move(then));
}

void SlidingGroup::uncover(MenuSide side) {
    const Menu& menu = menuOn(side);
    // Runs before the menu is shown, so that a menu built on demand has its content by then.
    menu.onUncover();
    if (menu.object) menu.object->setVisible(true);
}

// The edge strip is out of sight while the right menu is open, so all that shows of such a screen closes its menus.
void SlidingGroup::coverScreen() {
    cover_ = creator::newImage(*this);
    cover_->onTouch(*this, [this](const Touch& touch) {
        if (touch.began()) close();
        return true;
    });
}

void SlidingGroup::slideTo(double rest, double overshoot, Ease ease, Millis time, Callback<void()> then) {
    // One slide at a time: a call during another is dropped, and its `then` never runs.
    if (std::exchange(isSliding_, true)) return;
    const auto finish = [this, then = std::move(then)] {
        // Clears `isSliding_` before `then` runs, so that `then` may start a new slide.
        comeToRest();
        then();
    };
    const auto settle = [this, rest, ease, time, finish] {
        // Settling takes half the time again: 320 ms out and 160 ms back.
        transitions::to(*this, {.time = time / 2, .ease = ease, .x = rest}, BlockTouch::Yes, {*this, finish});
    };
    transitions::to(*this, {.time = time, .ease = ease, .x = rest + overshoot}, BlockTouch::Yes, {*this, settle});
}

void SlidingGroup::comeToRest() {
    isSliding_ = false;
    // With the left menu open, the strip is widened to the whole part of the screen that still
    // shows, so a touch anywhere on it can close the menu.
    if (slideToReveal_) slideToReveal_->setScale(x() > 0 ? kOpenScreenEdge / kStripWidth : 1, 1);
    if (!isClosed()) return;
    dispose(cover_);
    for (const Menu& menu : menus_) {
        if (menu.object) menu.object->setVisible(false);
    }
    onClosed.notify();
}

void SlidingGroup::touchStrip(const Touch& touch) {
    if (touch.began()) {
        // With the focus, the strip keeps getting the touch after the finger has left its narrow
        // area.
        slideToReveal_->takeTouchFocus();
        drag_ = Drag{.fingerLast = touch.x, .groupStart = x()};
        // The menu is shown before any movement, so even a mere tap has to end in `comeToRest` to
        // hide it again.
        uncover(MenuSide::Left);
    } else if (drag_ && touch.moved()) {
        dragTo(touch.x);
    } else if (const auto drag = std::exchange(drag_, std::nullopt)) {
        slideToReveal_->releaseTouchFocus();
        endDrag(*drag, touch.x - touch.xStart);
    }
}

void SlidingGroup::dragTo(double fingerX) {
    const double step = fingerX - std::exchange(drag_->fingerLast, fingerX);
    if (std::abs(step) > kLeastDragStep) drag_->hasMoved = true;
    // Past the open position the screen follows at 15 percent: with a menu width of 260, a step of
    // 10 from 258 leads to 259.5. The floor of 0 keeps this drag from uncovering the right side.
    setX(x() + step > menuWidth() ? x() + step * kGiveBeyondOpen : std::max(x() + step, 0.0));
}

void SlidingGroup::endDrag(const Drag& drag, double distance) {
    // More than 30 to the right opens the menu. A shorter drag either way returns to where it
    // began, without overshoot. What is left is a tap or a long drag to the left: it nudges a
    // closed screen by 4 and back, and closes an open one.
    if (distance > kDecisiveDrag) {
        slideTo(menuWidth(), kOvershoot, Ease::OutQuad, kSlideTime);
    } else if (distance >= -kDecisiveDrag && drag.hasMoved) {
        transitions::to(*this, {.time = kSlideTime, .ease = Ease::OutQuad, .x = drag.groupStart}, BlockTouch::Yes,
                        {*this, [this] { comeToRest(); }});
    } else if (isClosed()) {
        slideTo(0, kOvershoot, Ease::OutQuad, kNudgeTime);
    } else {
        slideTo(0, -kOvershoot, Ease::OutQuad, kSlideTime);
    }
}

}  // namespace tollundra
