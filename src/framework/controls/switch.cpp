/*
 * Lays an on layer and an off layer over each other, one of them faded out, and lets a tap or a
 * sideways drag change between them. grab picks the visible knob, drag moves it, letGo decides and
 * slides it to its place, and commit swaps the layers once it arrives. The decision waits in
 * pending_ until then, so on_ changes and the listener is called in commit alone.
 */
#include "framework/controls/switch.h"

#include "core/transitions.h"
#include "framework/widgets/hand_over.h"
#include "platform/display/image.h"

namespace tollundra {
namespace {

constexpr double kWidth = 51;
constexpr double kHeight = 31;
constexpr double kKnobTravel = 10;  // of its centre, to either side
constexpr double kDecisiveDrag = 8;
constexpr double kScrollThreshold = 3;

constexpr double knobEnd(bool on) { return on ? kKnobTravel : -kKnobTravel; }

Image& addTrackImage(Group& layer, const QString& asset) { return layer.add<Image>(asset, kWidth, kHeight); }
Image& addKnob(Group& layer, const QString& asset, bool on) {
    return layer.add<Image>(At::center(knobEnd(on), 2), asset, 31, 32);
}

}  // namespace

Switch::Switch(Callback<void(bool)> listener, bool on)
    : listener_(std::move(listener)), on_(on), pending_(on), onLayer_(add<Group>()), offLayer_(add<Group>()) {
    addTrackImage(onLayer_, "switch-fill-green.png");
    addTrackImage(onLayer_, "switch-border-green.png");
    onKnob_ = addKnob(onLayer_, "switch-knob-green.png", true);

    addTrackImage(offLayer_, "switch-fill-gray.png");
    innerFill_ = addTrackImage(offLayer_, "switch-fill-white.png");
    addTrackImage(offLayer_, "switch-border-gray.png");
    offKnob_ = addKnob(offLayer_, "switch-knob-gray.png", false);

    (on ? offLayer_ : onLayer_).setAlpha(0);
    onTouch(*this, [this](const Touch& touch) { return handleTouch(touch); });
}

bool Switch::handleTouch(const Touch& touch) {
    if (touch.began()) {
        grab();
    } else if (hasTouchFocus() && touch.moved()) {
        drag(touch);
    } else if (hasTouchFocus()) {
        letGo(touch.x - touch.xStart, true);
    }
    return true;
}

void Switch::grab() {
    takeTouchFocus();
    dragging_ = false;
    // Kept for the gesture, since shownKnob() depends on on_.
    heldKnob_ = shownKnob();
    knobStart_ = heldKnob_->x();
    innerFillTween_.cancel();
    if (on_) return;
    innerFillTween_ =
        tweenTo(*innerFill_, {.time = 400ms, .ease = Ease::OutQuad, .x = -kWidth / 4, .xScale = 0.2, .yScale = 0.001},
                {*this, [this] { innerFill_->setVisible(false); }});
}

void Switch::drag(const Touch& touch) {
    const double dx = touch.x - touch.xStart;
    const double dy = touch.y - touch.yStart;
    // Once sideways movement has outweighed vertical, the touch stays a drag. With dx 4 and dy 2
    // it becomes one, and a later dy of 20 no longer scrolls; a touch that starts with dx 1 and dy
    // 5 goes to the list.
    dragging_ = dragging_ || std::abs(dy) < std::abs(dx);
    if (dragging_) {
        heldKnob_->setX(std::clamp(knobStart_ + dx, -kKnobTravel, kKnobTravel));
    } else if (std::abs(dy) > kScrollThreshold) {
        letGo(dx, false);
        handToList(*this, touch, HandOver::beyond(kScrollThreshold));
    }
}

void Switch::letGo(double dx, bool canBeTap) {
    releaseTouchFocus();
    innerFillTween_.cancel();
    if (innerFill_->yScale() < 1) {
        // The shrinking may have been stopped halfway or have hidden the fill already, so scale
        // and visibility are both restored.
        innerFill_->setVisible(true);
        innerFillTween_ =
            tweenTo(*innerFill_, {.time = 400ms, .ease = Ease::OutQuad, .x = 0, .xScale = 1, .yScale = 1});
    }

    // A touch handed to the list can have a dx of 0 too; canBeTap keeps it from counting as a tap.
    const bool tapped = canBeTap && dx == 0;
    const bool decided = tapped || dx >= kDecisiveDrag || dx < -kDecisiveDrag;
    // A drag by 12 means on, whichever side it started from. After one by 5 the knob slides back
    // and pending_ stays as it was.
    if (decided) pending_ = tapped ? !on_ : dx > 0;
    tweenTo(*heldKnob_, {.time = 300ms, .ease = Ease::OutExpo, .x = decided ? knobEnd(pending_) : knobStart_},
            {*this, [this] { commit(); }});
}

void Switch::commit() {
    // After a change the dragged knob is in the layer that fades out, so it returns to its own end
    // for the next time that layer shows.
    onKnob_->setX(knobEnd(true));
    offKnob_->setX(knobEnd(false));
    if (pending_ == on_) return;
    on_ = pending_;
    transitions::to(onLayer_, {.time = 50ms, .alpha = on_ ? 1 : 0});
    transitions::to(offLayer_, {.time = 50ms, .alpha = on_ ? 0 : 1}, BlockTouch::Yes);
    listener_(on_);
}

}  // namespace tollundra
