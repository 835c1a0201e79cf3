/*
 * Draws a horizontal track with a stretched fill and a handle, and turns the place of a touch into
 * a whole value. The constructor draws the parts first, because setValue moves the handle and
 * scales the fill through references that the drawing steps assign. A touch goes through follow to
 * setValue, and then to the listener.
 */
#include "framework/controls/slider.h"

#include "platform/display/image.h"
#include "platform/display/shapes.h"

namespace tollundra {
namespace {

constexpr double kMaxValue = 100;
constexpr double kEmptyFillScale = 0.1;

}  // namespace

// With the defaults min_ is 8 and max_ is 192, a travel of 184. follow divides by that travel, so
// width must exceed leftWidth.
Slider::Slider(const SliderOptions& options)
    : min_(options.leftWidth / 2), max_(options.width - options.leftWidth / 2), listener_(options.listener) {
    drawTrack(options);
    drawHandle(options);
    place(At::topLeft(options.left, options.top));
    setAnchor(Anchor::Center);
    setValue(options.value);
    onTouch(*this, [this](const Touch& touch) { return follow(touch); });
}

void Slider::drawTrack(const SliderOptions& options) {
    if (const auto* images = std::get_if<ImageTrack>(&options.track)) {
        add<Image>(At::topLeft(0, 0), images->background, options.width, options.height);
        fill_ = add<Image>(At::topLeft(options.leftWidth, 0), images->fillImage, options.fillWidth, options.height);
        return;
    }
    const auto& drawn = std::get<DrawnTrack>(options.track);
    add<RoundedRect>(options.width, options.height, drawn.cornerRadius, drawn.bgFill).setStroke(1, drawn.bgStroke);
    add<RoundedRect>(options.leftWidth, options.height, drawn.cornerRadius, drawn.fillColor);
    // Starts at min_, where the handle's travel starts too, so that the stretched fill ends under
    // the handle's centre.
    fill_ = add<Rect>(At::topLeft(min_, 0), options.fillWidth, options.height, drawn.fillColor);
}

void Slider::drawHandle(const SliderOptions& options) {
    const At middle = At::center(options.width / 2, options.height / 2);
    if (const auto* image = std::get_if<ImageHandle>(&options.handle)) {
        handle_ = add<Image>(middle, image->image, image->size.width(), image->size.height());
        return;
    }
    const auto& drawn = std::get<DrawnHandle>(options.handle);
    auto& knob = add<Circle>(middle.x, middle.y, options.height, drawn.color);
    knob.setStroke(1, drawn.stroke);
    handle_ = knob;
}

void Slider::setValue(double value) {
    value_ = static_cast<int>(std::clamp(value, 0.0, kMaxValue));
    // With the defaults, a value of 50 gives 184 * 50 / 100 = 92, which puts the handle at 100.
    const double travelled = (max_ - min_) * value_ / kMaxValue;
    handle_->setX(min_ + travelled);
    fill_->setScale(travelled > 0 ? travelled / fill_->width() : kEmptyFillScale, 1);
}

bool Slider::follow(const Touch& touch) {
    if (touch.began()) takeTouchFocus();
    // Released before the check below, so the lift itself neither moves the handle nor reaches the
    // listener.
    if (touch.isOver()) releaseTouchFocus();
    if (hasTouchFocus()) {
        setValue((fromScreen(touch.position()).x() - min_) * kMaxValue / (max_ - min_));
        listener_(value_);
    }
    return true;
}

}  // namespace tollundra
