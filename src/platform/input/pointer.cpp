#include "platform/input/pointer.h"

#include <QLineF>

#include "platform/display/display.h"
#include "platform/time/clock.h"

namespace tollundra {
namespace {

constexpr double kTapRadius = 5;

}  // namespace

void Pointer::press(QPointF position) {
    cancel();
    down_ = canBeTap_ = true;
    start_ = position_ = position;
    focus_ = {};
    deliver(TouchPhase::Began);
}

void Pointer::move(QPointF position) {
    if (!down_) return;
    pendingMove_ = position;
    if (QLineF(start_, position).length() > kTapRadius) canBeTap_ = false;
    frameClock().requestFrame();
}

void Pointer::flushMove() {
    const auto target = std::exchange(pendingMove_, std::nullopt);
    if (!target || *target == position_) return;
    position_ = *target;
    deliver(TouchPhase::Moved);
}

void Pointer::release(QPointF position) {
    if (!down_) return;
    move(position);
    finish(TouchPhase::Ended);
    if (!canBeTap_) return;

    const Touch tap{TouchPhase::Ended, position.x(), position.y(), start_.x(), start_.y(), frameClock().now()};
    for (const auto& receiver : receiversAt(position)) {
        if (receiver && receiver->offerTap(tap)) break;
    }
}

void Pointer::cancel() {
    if (down_) finish(TouchPhase::Cancelled);
}

void Pointer::finish(TouchPhase phase) {
    flushMove();
    down_ = false;
    deliver(phase);
    focus_ = {};
}

// The wheel belongs to the frontmost thing that takes touches, or to what encloses it: a list scrolls under one of its
// buttons, but not under a sheet that covers it.
void Pointer::turnWheel(const Wheel& wheel) {
    if (down_) return;
    for (DisplayObject* leaf : display_.leavesAt(wheel.position)) {
        bool isCovered = false;
        for (DisplayObject* object = leaf; object; object = object->parent()) {
            if (object->offerWheel(wheel)) return;
            isCovered = isCovered || object->listensToTouches();
        }
        if (isCovered) return;
    }
}

void Pointer::setFocus(DisplayObject* holder) { focus_ = holder; }

DisplayObject* Pointer::focus() const { return focus_.get(); }

void Pointer::deliver(TouchPhase phase) {
    const Touch touch{phase, position_.x(), position_.y(), start_.x(), start_.y(), frameClock().now()};
    if (focus_) {
        focus_->offerTouch(touch);
        return;
    }
    for (const auto& receiver : receiversAt(position_)) {
        if (receiver && receiver->offerTouch(touch)) break;
    }
}

// Hit leaves front to back. A group comes after the last of its own, so that it hears only what nothing inside it has
// taken: a label does not send a touch past the control under it to the list around both.
std::vector<Ref<DisplayObject>> Pointer::receiversAt(QPointF position) const {
    std::vector<DisplayObject*> receivers;
    for (DisplayObject* object : display_.leavesAt(position)) {
        for (; object; object = object->parent()) {
            std::erase(receivers, object);
            receivers.push_back(object);
        }
    }
    return {receivers.begin(), receivers.end()};
}

}  // namespace tollundra
