/*
 * Lays out the built-in avatars and the saved designs in one scrolling band, and saves, loads and
 * deletes the designs. The file's list is held in saved_, and each shown design carries its index
 * there, because incomplete entries are kept but not shown. Saving and deleting both write the
 * file first and change the band's designs only if that succeeds. A long press turns on delete
 * mode, which lasts until the owner calls endDeleteMode().
 */
#include "users/avatar_editor/design_strip.h"

#include "core/alerts/confirm.h"
#include "framework/avatars/avatar.h"
#include "framework/avatars/avatar_code.h"
#include "framework/widgets/button.h"
#include "framework/widgets/tappable.h"
#include "platform/time/timers.h"
#include "protocol/avatar_codes.h"
#include "users/avatar_editor/saved_avatars.h"

namespace tollundra::users {
namespace {

constexpr double kMiddle = DesignStrip::kHeight / 2;
constexpr double kPictureSide = 50;
constexpr double kCell = kPictureSide / avatar::kSide;
constexpr double kMargin = 40;
constexpr double kPitch = 60;
constexpr HandOver kDrift = HandOver::beyond(1);
constexpr Millis kLongPress = 500ms;

double centerOfItem(size_t position) { return kMargin + kPitch * static_cast<double>(position); }

}  // namespace

DesignStrip::DesignStrip(double top, double width, Callback<void(const QString&)> onChosen,
                         Callback<void()> onDeleteMode)
    : onChosen_(std::move(onChosen)),
      onDeleteMode_(std::move(onDeleteMode)),
      band_(add<ScrollView>(ScrollViewOptions{.top = top,
                                              .width = width,
                                              .height = kHeight,
                                              .bgColor = white(50),
                                              .clipped = true,
                                              .verticalScrollDisabled = true,
                                              .hideScrollBar = true})),
      extent_(band_.content().add<Rect>(At::topLeft(0, 0), width, kHeight, kTransparent)),
      saved_(readSavedAvatars()) {
    for (const QString& name : avatar::getCachedAvatars()) {
        const auto load = [this, name] { choose(avatar::checkAvatarsById(name).value()); };
        band_.content().add<Button>(At::center(centerOfItem(builtInCount_++), kMiddle), "avatars/" + name, kPictureSide,
                                    kPictureSide, *this, load, kDrift);
    }
    // An incomplete entry is skipped on screen but still counts in the index, so that a later
    // deletion hits the right entry of the file.
    for (qsizetype index = 0; index < saved_.size(); ++index) {
        if (isCompleteAvatarCode(saved_[index])) addDesign(index);
    }
    fitTo(designs_.size());
}

double DesignStrip::centerOfDesign(size_t position) const { return centerOfItem(builtInCount_ + position); }

// Makes the band as long as this many designs need, and returns the position that shows its end.
double DesignStrip::fitTo(size_t designCount) const {
    // The width ends one margin after the last item's centre. With 3 built-in avatars and 2
    // designs that is 340 - 60 + 40 = 320; a band 268 wide then shows its end at position -52. A
    // band that needs no scrolling gives 0.
    extent_.setWidth(centerOfDesign(designCount) - kPitch + kMargin);
    return std::min(0.0, band_.frame().width() - extent_.width());
}

void DesignStrip::addDesign(qsizetype avatarsIndex) {
    const QString code = saved_[avatarsIndex];
    auto& item = band_.content().add<Group>();
    // The next free position is the current number of designs, so this must come before the
    // push_back below.
    item.moveTo(centerOfDesign(designs_.size()), kMiddle);

    auto& picture = item.add<Avatar>(code, kCell);
    const auto pressed = [this](bool isDown) {
        longPress_.cancel();
        // The timer starts when the finger goes down, and any change of the highlight cancels it,
        // so a short tap never starts delete mode.
        if (isDown && !isDeleting_) longPress_ = after(*this, kLongPress, [this] { beginDeleteMode(); });
    };
    makeTappable(
        picture,
        {.handOver = kDrift, .onHighlight = {*this, pressed}, .onRelease = {*this, [this, code] { choose(code); }}});

    auto& cross = item.add<Group>();
    cross.add<Circle>(0, 0, 10, QColor(210, 52, 46));
    cross.add<Button>(
        At::center(0, 0), "crossclose", 20, 20, *this, [this, &item] { confirmDeletion(item); }, kInList);
    cross.moveTo(20, 20);
    cross.setVisible(false);
    designs_.push_back({avatarsIndex, item, picture, cross});
}

void DesignStrip::choose(const QString& code) const {
    // Lifting the finger after the long press also lands here, and must not load the design that
    // was held.
    if (!isDeleting_) onChosen_(code);
}

void DesignStrip::save(const QString& code, QPointF from) {
    // Room for the new design is made before the flight, so that the preview has a visible place
    // to land.
    const double end = fitTo(designs_.size() + 1);
    band_.scrollToPosition(end, std::nullopt);

    // A child of the strip and not of the clipped band, so that it can be seen over the canvas. It
    // starts at four times a picture's size, and the scale of 0.25 brings it to exactly that size.
    auto& preview = add<Avatar>(At::center(from.x(), from.y()), code, 4 * kCell);
    const auto landed = [this, code, &preview] {
        preview.remove();
        if (store(saved_ + QStringList{code})) {
            addDesign(saved_.size() - 1);
        } else {
            band_.scrollToPosition(fitTo(designs_.size()), std::nullopt);
        }
    };
    // The landing place is the scroll position plus the place in the band: with -52 and a centre
    // at 280, x is 228, one margin short of the band's 268.
    transitions::to(preview,
                    {.time = 600ms,
                     .ease = Ease::OutQuad,
                     .x = end + centerOfDesign(designs_.size()),
                     .y = band_.frame().center().y(),
                     .xScale = 0.25,
                     .yScale = 0.25},
                    BlockTouch::Yes, {*this, landed});
}

bool DesignStrip::store(const QStringList& codes) {
    if (!writeSavedAvatars(codes)) {
        creator::showAlert("Oops!", "Your avatars could not be saved. The device may be out of space.");
        return false;
    }
    // Reached only once the file is written, so that memory and file hold the same list.
    saved_ = codes;
    return true;
}

void DesignStrip::beginDeleteMode() {
    isDeleting_ = true;
    for (const Design& design : designs_) {
        transitions::to(*design.picture, {.time = 200ms, .ease = Ease::OutElastic, .xScale = 1.1, .yScale = 1.1});
        design.picture->setAlpha(0.4);
        design.cross->setVisible(true);
    }
    onDeleteMode_();
}

void DesignStrip::endDeleteMode() {
    isDeleting_ = false;
    for (const Design& design : designs_) {
        transitions::to(*design.picture, {.time = 200ms, .ease = Ease::OutExpo, .xScale = 1, .yScale = 1});
        design.picture->setAlpha(1);
        design.cross->setVisible(false);
    }
}

void DesignStrip::confirmDeletion(Group& item) {
    const auto shrink = [this, &item] {
        // The file is untouched until the shrinking ends. deleteDesign() then removes the entry,
        // or lets the item grow back if the file cannot be written.
        transitions::to(item, {.time = 500ms, .ease = Ease::InOutQuad, .xScale = 0, .yScale = 0}, BlockTouch::Yes,
                        {item, [this, &item] { deleteDesign(item); }});
    };
    creator::confirm("Are you sure?", "Do you really want to delete this avatar?", {"No", "Yes"}, {item, shrink});
}

void DesignStrip::deleteDesign(Group& item) {
    auto later = std::ranges::find_if(designs_, [&item](const Design& design) { return design.item.get() == &item; });
    QStringList kept = saved_;
    // Uses the index in the file, not the position on screen. If entry 1 of A, x, C, D is damaged,
    // the shown designs have indexes 0, 2 and 3, and deleting C removes entry 2.
    kept.removeAt(later->avatarsIndex);
    if (!store(kept)) {
        transitions::to(item, {.time = 200ms, .ease = Ease::OutQuad, .xScale = 1, .yScale = 1});
        return;
    }
    item.remove();
    // After erase(), this points to the design that followed, the first that has to move up.
    later = designs_.erase(later);

    const Callback<void()> showEnd{*this, [this] { band_.scrollToPosition(fitTo(designs_.size()), std::nullopt); }};
    // With nothing to slide, the band is shortened at once. Otherwise the last sliding item does
    // it on arrival, so that the band does not shrink under moving items.
    if (later == designs_.end()) showEnd();
    for (; later != designs_.end(); ++later) {
        // One entry less lies before it in the file, so D goes from 3 to 2 while its item slides
        // one pitch to the left.
        --later->avatarsIndex;
        const bool isLast = std::next(later) == designs_.end();
        transitions::to(*later->item, {.time = 200ms, .ease = Ease::InOutQuad, .x = later->item->x() - kPitch},
                        BlockTouch::Yes, isLast ? showEnd : Callback<void()>());
    }
}

}  // namespace tollundra::users
