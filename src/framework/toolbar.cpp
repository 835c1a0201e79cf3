/*
 * Draws the title bar and, once collapseWith() has tied it to a list, moves it with that list's
 * scrolling. A press records where the content stands, follow() shifts the bar by each step, and
 * snap() settles it fully shown or hidden at the end. Both go through slideTo(), which keeps bar,
 * title and list top together, and coverStatusBar(), which swaps the hidden bar for a plain strip.
 */
#include "framework/toolbar.h"

#include <cmath>

#include "core/globals.h"
#include "platform/native/status_bar.h"

namespace tollundra {
namespace {

// What the buttons on both sides need of the bar's width.
constexpr double kButtonRoom = 140;
constexpr Millis kScrollToTopTime = 200ms;
constexpr Millis kSnapTime = 100ms;
// How far the user scrolls back before a hidden toolbar returns.
constexpr double kReturnDistance = 50;
constexpr double kSmallestTitleScale = 0.01;

}  // namespace

Toolbar::Toolbar(const QString& title, const ToolbarOptions& options)
    : bg_(add<Group>()),
      contents_(add<Group>()),
      bar_(bg_.add<Rect>(screenWidth(), kHeight, options.color.value_or(globals().UIDefaultColor))),
      header_(contents_.add<Text>(At::center(options.headerX.value_or(screenWidth() / 2), kYCenter), QString(),
                                  Font::bold(options.fontSize))),
      list_(options.list) {
    bar_.setVisible(!options.hiddenToolbar);
    if (!options.passTouch) {
        bar_.setHitTestable(true);
        bar_.onTouch(*this, [this](const Touch& touch) { return handleTouch(touch); });
    }
    if (options.line) bg_.add<Rect>(0, kHeight - 1, screenWidth(), 1, kBlack);
    setTitle(title);
}

void Toolbar::setTitle(const QString& title) {
    header_.setText(title);
    const double room = screenWidth() - kButtonRoom;
    // Shrinks a long title but never enlarges a short one: with room for 180, a width of 240 gives
    // 0.75 and a width of 120 gives 1.
    headerScale_ = room / std::max(header_.width(), room);
    header_.setScale(headerScale_);
}

bool Toolbar::handleTouch(const Touch& touch) {
    bar_.takeTouchFocus();
    if (!touch.isOver()) return true;
    bar_.releaseTouchFocus();
    if (list_) list_->scrollToRest(kScrollToTopTime);
    return true;
}

void Toolbar::collapseWith(ScrollView& list, ToolbarSlowDown slowDown) {
    followed_ = list;
    slowDown_ = slowDown;
    scrollListener_.cancel();
    scrollListener_ = list.onScroll(*this, [this](const ScrollEvent& event) { animateToolbar(event); });
}

void Toolbar::animateToolbar(const ScrollEvent& event) {
    if (!strip_) addStatusBarStrip();
    switch (event.type) {
        case ScrollEvent::Type::Press:
            tracking_.lastPosition = tracking_.startPosition = followed_->getContentPosition();
            tracking_.following = false;
            break;
        case ScrollEvent::Type::Moved: follow(); break;
        case ScrollEvent::Type::EndedScroll:
        case ScrollEvent::Type::MovingToTopLimit:
        case ScrollEvent::Type::MovingToBottomLimit: snap(); break;
        default: break;
    }
}

void Toolbar::addStatusBarStrip() {
    // Goes beside the bar, not into it, because coverStatusBar() makes the whole bar transparent
    // and would take the strip with it.
    strip_ = parent()->add<Rect>(screenWidth(), kStatusBarHeight, bar_.fill());
    strip_->setAlpha(0);
    strip_->setHitTestable(true);
    strip_->swallowTouches();
}

void Toolbar::follow() {
    if (!isListLongEnough() || y() < hiddenY() || y() > 0) return;
    const double position = followed_->getContentPosition();
    double step = position - std::exchange(tracking_.lastPosition, position);
    if (slowDown_.height != 0 && y() - position < slowDown_.height) step *= slowDown_.speed;
    if (step == 0) return;

    // A negative product means that the direction has changed. The return distance is then counted
    // from here, and only a bar caught halfway keeps following at once.
    if (step * std::exchange(tracking_.lastStep, step) < 0) {
        tracking_.startPosition = position;
        tracking_.following = y() != 0 && y() != hiddenY();
    }
    tracking_.following = tracking_.following || startsToFollow(step);
    if (!tracking_.following) return;

    snap_.cancel();
    slideTo(std::clamp(y() + step, hiddenY(), 0.0));
    coverStatusBar(y() == hiddenY());
}

bool Toolbar::startsToFollow(double step) const {
    const double position = followed_->getContentPosition();
    const double fromRest = position - followed_->topPadding();
    if (step < 0) return fromRest < 0;
    // On the way back the bar returns after kReturnDistance, or at once near the top: with
    // hiddenY() at -50, content 40 above its rest gives -40 and qualifies.
    return std::abs(tracking_.startPosition - position) > kReturnDistance || fromRest > hiddenY() ||
           (slowDown_.height != 0 && fromRest * slowDown_.speed > hiddenY());
}

void Toolbar::snap() {
    const double position = followed_->getContentPosition();
    const auto leavesGap = [this](double offset) { return offset + followed_->frame().top() > kStatusBarHeight; };
    // Roughly the halfway point: a height of 70 gives -32.5, so the bar comes back from -30, but
    // from -40 only if the list calls for it.
    const bool mostlyShown = y() >= (5 - bg_.height()) / 2;
    const bool show = mostlyShown || leavesGap(position) ||
                      (slowDown_.height != 0 && leavesGap(position * slowDown_.speed)) || !isListLongEnough();

    tracking_.following = false;
    snap_.cancel();
    const double target = show ? 0 : hiddenY();
    if (y() != target) {
        snap_ = animate(*this, {.time = kSnapTime},
                        [this, from = y(), target](double progress) { slideTo(std::lerp(from, target, progress)); });
    }
    coverStatusBar(!show);
}

void Toolbar::slideTo(double y) {
    setY(y);
    // Runs from 1 at rest to 0 when hidden: a y of -20 out of -50 gives 0.6, and a title scale of
    // 0.75 then becomes 0.6 - 0.25 = 0.35.
    const double shown = std::max(1 - y / hiddenY(), 0.0);
    contents_.setAlpha(shown);
    header_.setScale(std::max(shown - (1 - headerScale_), kSmallestTitleScale));
    if (followed_) followed_->extendTopTo(y);
}

void Toolbar::coverStatusBar(bool covered) {
    // follow() calls this with each step it takes, so a fade may start only on a change.
    if (std::exchange(statusBarIsCovered_, covered) == covered) return;
    stripFade_.cancel();
    // The bar has to be visible while the strip fades over it or away; the callback hides it only
    // once covered.
    setAlpha(1);
    stripFade_ = tweenTo(*strip_, {.time = kSnapTime, .alpha = covered ? 1 : 0},
                         {*this, [this, covered] { setAlpha(covered ? 0 : 1); }});
}

// Leaves as much of the bar on the screen as the status bar is high: 20 - 70 gives -50.
double Toolbar::hiddenY() const { return kStatusBarHeight - bg_.height(); }

bool Toolbar::isListLongEnough() const {
    // With a screen of 480, a bar of 70 and a status bar of 20, the content must reach beyond 530,
    // or the bar does not follow and snap() shows it.
    return followed_->contentHeight() + followed_->frame().top() > screenHeight() + height() - kStatusBarHeight;
}

}  // namespace tollundra
