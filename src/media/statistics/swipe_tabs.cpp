/*
 * Moves two tracks side by side: the pages, one screen width apart, and the labels, one label
 * pitch apart. A swipe over the pages drags both in proportion, while a drag on the band moves
 * only the labels and leaves the page as it is. Choosing a tab sets both stops at once, but
 * current_ changes and onChosen_ is called only when the labels have arrived.
 */
#include "media/statistics/swipe_tabs.h"

#include <cmath>

#include "framework/widgets/hand_over.h"
#include "platform/display/text.h"

namespace tollundra::media {
namespace {

constexpr double kBandHeight = 30;
constexpr double kLabelPitch = 130;
constexpr double kUnderlineWidth = 115;
constexpr double kShortestSwipe = 39;
constexpr double kDragBeyondEnds = 0.2;
constexpr double kIdleLabelAlpha = 0.5;

// Position within the strip. Tab 2 lies 260 right of the screen's centre, and the strip at -260
// brings it there.
double labelX(int tab) { return screenWidth() / 2 + tab * kLabelPitch; }

}  // namespace

void SwipeTabs::Track::dragBy(double dx) const {
    // A track's x runs from 0 at the first stop down to -last * pitch. Outside that range a drag
    // moves it only a fifth as far.
    const bool isBeyondEnds = group.x() > 0 || group.x() < -last * pitch;
    group.moveBy(isBeyondEnds ? dx * kDragBeyondEnds : dx, 0);
}

std::optional<int> SwipeTabs::Track::stopAfterDrag() const {
    // Distance from the resting place, positive to the right. With a pitch of 130 and stop 1, an x
    // of -180 gives -50 and leads to stop 2; an x of -80 gives 50 and leads to stop 0.
    const double dragged = group.x() + stop * pitch;
    if (std::abs(dragged) <= kShortestSwipe) return std::nullopt;
    const int nextStop = static_cast<int>(std::ceil(-group.x() / pitch));
    return std::clamp(dragged > 0 ? nextStop - 1 : nextStop, 0, last);
}

void SwipeTabs::Track::glide(BlockTouch blockTouch, Callback<void()> onArrival) const {
    transitions::to(group, {.time = 200ms, .ease = Ease::OutExpo, .x = -stop * pitch}, blockTouch,
                    std::move(onArrival));
}

// The members are built in the order of their declaration, which matters here: strip_ reads
// pages_.last, and underline_ needs both band_ and the strip's group.
SwipeTabs::SwipeTabs(double top, const QStringList& labels, int current, Callback<void(int)> onChosen)
    : current_(current),
      onChosen_(std::move(onChosen)),
      pages_{add<Group>(), screenWidth(), static_cast<int>(labels.size()) - 1, current},
      pageArea_(add<Rect>(0, top + kBandHeight, screenWidth(), screenHeight() - top - kBandHeight, kTransparent)),
      band_(add<Rect>(0, top, screenWidth(), kBandHeight, white(25))),
      strip_{add<Group>(), kLabelPitch, pages_.last, current},
      underline_(strip_.group.add<Rect>(0, band_.bottom() - 2, kUnderlineWidth, 2, white(230))) {
    for (const QString& label : labels) addTab(label, top);
    for (const Track* track : {&pages_, &strip_}) track->group.setX(-current * track->pitch);
    // Needs the tabs added above, since it looks up their labels.
    markCurrent(current);

    pageArea_.onTouch(*this, [this](const Touch& touch) {
        touchPages(touch);
        return true;
    });
    // The area over the pages takes their touches, and hands the wheel on to the page in sight.
    pageArea_.onWheel(*this, [this](const Wheel& wheel) { return table(current_).offerWheel(wheel); });
    band_.onTouch(*this, [this](const Touch& touch) {
        touchBand(touch);
        return true;
    });
}

void SwipeTabs::addTab(const QString& label, double top) {
    const int tab = static_cast<int>(tabs_.size());
    auto& table = pages_.group.add<TableView>(TableViewOptions{.left = tab * screenWidth(),
                                                               .top = top + kBandHeight,
                                                               .width = screenWidth(),
                                                               .bgColor = kTransparent,
                                                               .clipped = true});
    auto& text = strip_.group.add<Text>(At::center(labelX(tab), top + 14), label, Font::light(14));
    text.shrinkToFit(kUnderlineWidth);
    text.setAlpha(kIdleLabelAlpha);
    tabs_.push_back({table, text});

    // Taken from the bounds after shrinking, so the touch area fits the label as drawn, with 10
    // more on each side.
    auto& hitArea = strip_.group.add<Rect>(text.bounds().adjusted(-10, -10, 10, 10), kTransparent);
    hitArea.onTouch(*this, [this, tab, &hitArea](const Touch& touch) {
        if (touch.began()) hitArea.takeTouchFocus();
        if (hitArea.hasTouchFocus()) touchLabel(tab, touch);
        return true;
    });
}

void SwipeTabs::touchPages(const Touch& touch) {
    if (touch.began()) {
        pageArea_.takeTouchFocus();
        fingerX_ = touch.x;
        isSwiping_ = false;
    }
    if (touch.began() || !pageArea_.hasTouchFocus()) return;

    TableView& list = table(current_);
    if (touch.isOver()) {
        if (isSwiping_) {
            endSwipe();
        } else if (TableRow* row = list.getRowAtCoordinate(touch.y)) {
            list.dispatchRowTouch(*row);
        }
    } else if (isSwiping_ || std::abs(touch.x - touch.xStart) > std::abs(touch.y - touch.yStart)) {
        isSwiping_ = true;
        const double dx = touch.x - std::exchange(fingerX_, touch.x);
        const double before = pages_.group.x();
        pages_.dragBy(dx);
        // The labels follow the distance the pages really moved, so the slowing beyond the ends
        // carries over. On a screen 320 wide, 160 of page movement moves the strip by 65.
        strip_.group.moveBy((pages_.group.x() - before) * strip_.pitch / pages_.pitch, 0);
    } else if (touch.y != touch.yStart) {
        list.takeFocus(touch);
    }
}

void SwipeTabs::endSwipe() {
    if (const std::optional<int> tab = pages_.stopAfterDrag()) {
        slideTo(*tab);
    } else {
        // Neither stop has changed, so both tracks glide back to where they rested. They take the
        // same 200 ms, so blocking touches during one covers both.
        pages_.glide(BlockTouch::No);
        strip_.glide(BlockTouch::Yes);
    }
}

void SwipeTabs::touchBand(const Touch& touch) {
    if (touch.began()) {
        band_.takeTouchFocus();
        fingerX_ = touch.x;
    } else if (band_.hasTouchFocus() && touch.moved()) {
        strip_.dragBy(touch.x - std::exchange(fingerX_, touch.x));
    } else if (band_.hasTouchFocus()) {
        // Only the strip gets a new stop; after too short a drag it keeps the old one.
        strip_.stop = strip_.stopAfterDrag().value_or(strip_.stop);
        strip_.glide(BlockTouch::Yes);
    }
}

void SwipeTabs::touchLabel(int tab, const Touch& touch) {
    if (touch.isOver() && tab != current_) slideTo(tab);
    if (kInList.isDue(touch)) {
        band_.takeTouchFocus();
        // The band did not see this touch begin, so the finger's place is noted here; otherwise
        // the strip would jump on the first move.
        fingerX_ = touch.x;
    }
}

// The tab may be the current one already: a long drag beyond an end is clamped back to it, and
// onChosen_ is called again.
void SwipeTabs::slideTo(int tab) {
    pages_.stop = strip_.stop = tab;
    pages_.glide(BlockTouch::No);
    strip_.glide(BlockTouch::Yes, {*this, [this, tab] {
                                       markCurrent(tab);
                                       onChosen_(tab);
                                   }});
}

void SwipeTabs::markCurrent(int tab) {
    // The old label is dimmed before the new one is lit, so marking the same tab twice leaves it
    // lit.
    tabs_[std::exchange(current_, tab)].label->setAlpha(kIdleLabelAlpha);
    tabs_[tab].label->setAlpha(1);
    underline_.setX(labelX(tab));
}

}  // namespace tollundra::media
