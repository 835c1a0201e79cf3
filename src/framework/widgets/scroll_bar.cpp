/*
 * Creates the bar when it is first needed, places it by scrollBarSpan and fades it out after
 * scrolling.
 */
#include "framework/widgets/scroll_bar.h"

#include "framework/widgets/scroll_physics.h"
#include "platform/time/tween.h"

namespace tollundra {
namespace {

constexpr double kWidth = 4;
constexpr double kRightInset = 3;
constexpr Tween kFadeOut{.time = 300ms, .delay = 300ms, .alpha = 0};

}  // namespace

void ScrollBar::show(double contentHeight, double position) {
    const auto span = scrollBarSpan(viewSize_.height(), contentHeight, position);
    if (!span) {
        // Content that fits has no span, so a bar left from longer content goes at once, without a
        // fade.
        dispose(bar_);
        return;
    }
    if (!bar_) bar_ = layer_.add<RoundedRect>(kWidth, span->length, kWidth / 2, color_);
    bar_->setHeight(span->length);
    bar_->place(At::topRight(viewSize_.width() - kRightInset, span->top));
    bar_->setAlpha(1);
}

// Starts the fade afresh on each call; the bar is removed 600 ms after the last one, unless
// cancelHiding comes first.
void ScrollBar::hideSoon() {
    cancelHiding();
    if (!bar_) return;
    fade_ = tweenTo(*bar_, kFadeOut, {*bar_, [this] { bar_->remove(); }});
}

void ScrollBar::cancelHiding() {
    fade_.cancel();
    if (bar_) bar_->setAlpha(1);
}

}  // namespace tollundra
