/*
 * Shows labels as if on the front of a turning drum. position_ is the place on the wheel counted
 * in labels, so 2.5 is halfway between the third and the fourth. A drag sets it directly through
 * turnTo; a tap, a flick or the mouse wheel picks a whole index and lets rollTo animate there.
 * turnTo places the labels and reports a new index.
 */
#include "framework/controls/picker_wheel.h"

#include <cmath>
#include <numbers>

#include "platform/display/shapes.h"
#include "platform/time/tween.h"

namespace tollundra {
namespace {

constexpr double kLabelHeight = 36;
constexpr double kMiddle = PickerWheel::kHeight / 2;
constexpr double kRadius = kMiddle - 4;
// The angle that one label takes up on the drum, in radians.
constexpr double kLabelAngle = kLabelHeight / kRadius;
constexpr double kTapSlop = 4;
// Less than half a label, so that even at full stretch the nearest index is still the end label.
constexpr double kOvershoot = 0.45;   // How far, in labels, a drag can pull the wheel beyond its ends.
constexpr Millis kCoasting = 150ms;   // A flick carries on as far as it would go in this time,
constexpr Millis kStandstill = 60ms;  // unless the finger has rested this long.

}  // namespace

PickerWheel::PickerWheel(double width, const QStringList& labels, int startIndex, Font font) {
    add<Rect>(0, 0, width, kHeight, kTransparent);
    add<RoundedRect>(8, kMiddle - kLabelHeight / 2, width - 16, kLabelHeight, 8, black(20));
    for (const QString& label : labels) {
        labels_.push_back(&add<Text>(At::center(width / 2, kMiddle), elideText(label, font, width - 32), font, kBlack));
    }
    turnTo(nearestIndex(startIndex));

    onTouch(*this, [this](const Touch& touch) {
        handleTouch(touch);
        return true;
    });
    onWheel(*this, [this](const Wheel& wheel) {
        // During a roll the next step counts from its target, so quick turns of the mouse wheel
        // add up.
        const int from = roll_.isActive() ? target_ : index();
        if (wheel.dy != 0) rollTo(nearestIndex(from + (wheel.dy < 0 ? 1 : -1)));
        return true;
    });
}

int PickerWheel::index() const { return nearestIndex(position_); }

int PickerWheel::nearestIndex(double position) const {
    // Needs at least one label; with none the upper bound would be -1, below the lower one.
    return std::clamp(static_cast<int>(std::lround(position)), 0, static_cast<int>(labels_.size()) - 1);
}

void PickerWheel::handleTouch(const Touch& touch) {
    if (touch.began()) {
        // A finger that comes down stops the wheel where it is.
        roll_.cancel();
        takeTouchFocus();
        lastMove_ = touch;
        isDragged_ = false;
    }
    if (!hasTouchFocus()) return;
    if (touch.isOver()) return release(touch);

    isDragged_ = isDragged_ || std::abs(touch.y - touch.yStart) > kTapSlop;
    if (!isDragged_) return;
    const double step = (lastMove_.y - touch.y) / kLabelHeight;
    // Two events with the same time would divide by zero, so the earlier speed is kept.
    if (touch.time > lastMove_.time) speed_ = step / static_cast<double>((touch.time - lastMove_.time).count());
    lastMove_ = touch;
    turnTo(std::clamp(position_ + step, -kOvershoot, static_cast<double>(labels_.size()) - 1 + kOvershoot));
}

void PickerWheel::release(const Touch& touch) {
    releaseTouchFocus();
    double way = 0;
    if (!isDragged_) {
        // Undoes the sine in turnTo: the height of the tap gives an angle, and the angle a number
        // of labels from the middle.
        way = std::asin(std::clamp((fromScreen(touch.position()).y() - kMiddle) / kRadius, -1.0, 1.0)) / kLabelAngle;
    } else if (touch.time - lastMove_.time < kStandstill) {
        // A speed of 0.01 labels per millisecond carries the wheel 1.5 labels further.
        way = speed_ * static_cast<double>(kCoasting.count());
    }
    rollTo(nearestIndex(position_ + way));
}

void PickerWheel::rollTo(int target) {
    roll_.cancel();
    target_ = target;
    roll_ = animate(*this, {.time = 280ms, .ease = Ease::OutCubic},
                    [this, from = position_](double progress) { turnTo(std::lerp(from, target_, progress)); });
}

void PickerWheel::turnTo(double position) {
    // Has to be read before position_ changes, to tell below whether the index is a new one.
    const int before = index();
    position_ = position;
    for (int i = 0; Text * label : labels_) {
        const double distance = i++ - position;
        const double angle = distance * kLabelAngle;
        // Beyond a quarter turn a label is on the back of the drum, where the cosine would turn
        // its scale negative.
        label->setVisible(std::abs(angle) < std::numbers::pi / 2);
        if (!label->isVisible()) continue;
        label->setY(kMiddle + kRadius * std::sin(angle));
        label->setScale(1, std::cos(angle));
        // Labels fade towards the rim, and from one label off the middle they are also dimmed to
        // 0.6.
        label->setAlpha(std::cos(angle) * std::lerp(1.0, 0.6, std::min(std::abs(distance), 1.0)));
    }
    if (index() != before) onChange(index());
}

}  // namespace tollundra
