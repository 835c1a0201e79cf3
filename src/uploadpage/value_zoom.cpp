/*
 * Lays a blurred copy of the page, a touch catcher, the enlarged value and a copy button over one
 * another. The text is created at its final size and place. atHome() describes how to make it
 * coincide with the original, so the same values serve as the start of the opening and the end of
 * the closing.
 */
#include "uploadpage/value_zoom.h"

#include "core/alerts/alerts.h"
#include "core/display/backdrops.h"
#include "core/display/touch_blocker.h"
#include "core/transitions.h"
#include "framework/widgets/button.h"
#include "framework/widgets/tappable.h"
#include "platform/device/pasteboard.h"
#include "platform/display/image.h"

namespace tollundra::uploadpage {
namespace {

constexpr Millis kTime = 300ms;

}  // namespace

ValueZoom::ValueZoom(const DisplayObject& page, const Text& value, const QString& what) : backdrop_(add<Group>()) {
    creator::blurGroup(backdrop_, page);
    creator::newImage(backdrop_, white(200));
    // Created before the button, so the button lies above it and a touch there copies instead of
    // closing.
    makeTappable(creator::newImage(*this), {.onRelease = {*this, [this] { close(); }}});

    const QString quoted = '"' + value.text() + '"';
    const QSizeF size = measureText(quoted, value.font());
    // The tighter direction decides. Quoted text of 100 by 20 on a 320 by 480 screen gives min(3,
    // 22.5) = 3, and so a home scale of a third.
    const double factor = std::min((screenWidth() - 20) / size.width(), (screenHeight() - 30) / size.height());
    homeScale_ = 1 / factor;
    home_ = value.screenBounds().topLeft() + QPointF(size.width() / 2 - 5, size.height() / 2);
    text_ = add<Text>(At::center(screenWidth() / 2, screenHeight() / 2), quoted, Font::bold(value.font().size * factor),
                      value.color());

    // Holds its own copies, since the arguments may be gone by the time of the tap. The quotation
    // marks are left out of what is copied.
    const auto copy = [text = value.text(), what] {
        pasteboard().copy(text);
        creator::showAlert("Copied!", what + " has been copied to pasteboard. Paste to share");
    };
    button_ = add<Button>(At::topCenter(screenWidth() / 2, text_->bottom() + 6), "copyseed", 187, 29, *this, copy);

    transitions::from(backdrop_, {.time = kTime, .alpha = 0});
    transitions::from(*button_, {.time = kTime, .ease = Ease::OutQuad, .y = button_->y() + screenHeight()});
    transitions::from(*text_, atHome(), BlockTouch::Yes);
}

Tween ValueZoom::atHome() const {
    return {.time = kTime,
            .ease = Ease::InOutQuad,
            .x = home_.x(),
            .y = home_.y(),
            .xScale = homeScale_,
            .yScale = homeScale_};
}

void ValueZoom::close() {
    transitions::to(backdrop_, {.time = kTime, .alpha = 0});
    transitions::to(*button_, {.time = kTime, .ease = Ease::OutQuad, .y = screenHeight()});
    // Removal hangs on the text alone, which is enough because all three transitions take the same
    // time.
    transitions::to(*text_, atHome(), BlockTouch::Yes, {*this, [this] { remove(); }});
}

}  // namespace tollundra::uploadpage
