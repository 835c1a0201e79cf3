/*
 * Draws a button as two stacked skins, one visible at a time, with a label above them, and turns
 * touches into the press, drag and release callbacks. Touch focus carries the state: a press takes
 * it, and later events count only while the button still holds it. After each event that counts,
 * the look is worked out again from the focus and the finger's place.
 */
#include "framework/widgets/button.h"

#include <cmath>

#include "platform/display/image.h"
#include "platform/display/shapes.h"

namespace tollundra {
namespace {

enum class Look { Rest, Over };

constexpr QSizeF kPlainSize{124, 42};

// A given `images` wins over `rest` and `over`. An empty `over` falls back on `rest`, and an empty
// result makes addSkin draw a rectangle.
QString imageName(const ButtonOptions& options, Look look) {
    if (!options.images.isEmpty()) return options.images + (look == Look::Over ? "-over.png" : ".png");
    return look == Look::Over && !options.over.isEmpty() ? options.over : options.rest;
}

DisplayObject& addSkin(Group& button, const ButtonOptions& options, Look look) {
    const bool isOver = look == Look::Over;
    const auto color = isOver ? options.overColor : options.restColor;
    const At corner = At::topLeft(0, 0);

    if (options.sheet) {
        return button.add<SlicedImage>(isOver ? options.sheet->over : options.sheet->rest, options.width,
                                       options.height);
    }
    if (const QString name = imageName(options, look); !name.isEmpty()) {
        const File file(options.baseDir, name);
        // An image is resized only when both sizes are given: with a width of 50 and no height it
        // keeps its own size. The rectangle below replaces each missing size by itself, so the
        // same width gives 50 x 42.
        auto& image = options.width > 0 && options.height > 0
                          ? button.add<Image>(corner, file, options.width, options.height)
                          : button.add<Image>(corner, file);
        if (color) image.setTint(*color);
        return image;
    }
    auto& rect = button.add<Rect>(options.width > 0 ? options.width : kPlainSize.width(),
                                  options.height > 0 ? options.height : kPlainSize.height(),
                                  color.value_or(isOver ? gray(128) : kWhite));
    rect.setStroke(0, options.strokeColor);
    rect.setHitTestable(true);
    return rect;
}

}  // namespace

// The skins are built from `options_`, which must therefore be set up before them; the label is
// added last so that it lies on top.
Button::Button(ButtonOptions options)
    : options_(std::move(options)),
      rest_(addSkin(*this, options_, Look::Rest)),
      over_(addSkin(*this, options_, Look::Over)),
      label_(add<Text>(options_.label, options_.font, options_.labelColor)) {
    over_.setVisible(false);
    // Half the size is rounded down before the offsets are added: on a skin 25 wide the label is
    // centred at 12.
    centerLabelOn({std::floor(rest_.width() / 2), std::floor(rest_.height() / 2)});
    enableTouch();
}

Button::Button(const QString& images, double width, double height, Owner owner, std::function<void()> onRelease,
               HandOver handOver)
    : Button({.images = images,
              .width = width,
              .height = height,
              .handOver = handOver,
              .onRelease = {std::move(owner), std::move(onRelease)}}) {}

void Button::setLabel(const QString& text) {
    label_.setText(text);
    centerLabelOn({rest_.width() / 2, rest_.height() / 2});
}

void Button::centerLabelOn(QPointF center) {
    label_.place(At::center(center.x() + options_.xOffset, center.y() + options_.yOffset));
}

void Button::setImages(const QString& images) {
    options_.images = images;
    // The casts are to references, so a skin that is not an Image, such as the plain rectangle,
    // makes them throw std::bad_cast.
    dynamic_cast<Image&>(rest_).setFile({options_.baseDir, imageName(options_, Look::Rest)});
    dynamic_cast<Image&>(over_).setFile({options_.baseDir, imageName(options_, Look::Over)});
}

// A press under way is dropped: the button goes back to its resting look and onRelease is not
// called.
void Button::disableTouch() {
    touchListener_.cancel();
    if (!hasTouchFocus()) return;
    releaseTouchFocus();
    showPressed(false);
}

void Button::enableTouch() {
    if (isTouchEnabled()) return;
    touchListener_ = onTouch(*this, [this](const Touch& touch) {
        handleTouch(touch);
        return true;
    });
}

void Button::handleTouch(const Touch& touch) {
    // Skips touches that began elsewhere, and the rest of a touch whose focus has been taken away,
    // for instance by a list.
    if (!touch.began() && !hasTouchFocus()) return;
    const bool inside = screenBounds().contains(touch.position());
    if (touch.isOver()) {
        releaseTouchFocus();
        showPressed(false);
        // Comes last, so the handler finds the button already without focus and in its resting
        // look.
        if (inside) options_.onRelease();
        return;
    }

    if (touch.began()) {
        takeTouchFocus();
        options_.onPress();
    } else if (!handToList(*this, touch, options_.handOver)) {
        options_.onDrag(touch);
    }
    // Whoever takes the touch away tells the button nothing, so look again after the handlers.
    showPressed(hasTouchFocus() && (inside || touch.began()));
}

void Button::showPressed(bool pressed) {
    if (pressed == over_.isVisible()) return;
    rest_.setVisible(!pressed);
    over_.setVisible(pressed);
    label_.setColor(pressed ? options_.labelOverColor : options_.labelColor);
}

}  // namespace tollundra
