/*
 * Turns the touches on a display object into callbacks. The object takes the touch focus when a
 * finger lands, and gives it up when the finger lifts or a list takes the touch over.
 */
#include "framework/widgets/tappable.h"

namespace tollundra {

Handle makeTappable(DisplayObject& object, TapOptions options) {
    return object.onTouch(object, [&object, options = std::move(options)](const Touch& touch) {
        if (touch.began()) {
            object.takeTouchFocus();
            options.onHighlight(true);
        } else if (object.hasTouchFocus() && touch.isOver()) {
            object.releaseTouchFocus();
            options.onHighlight(false);
            options.onRelease();
        } else if (object.hasTouchFocus() && handToList(object, touch, options.handOver)) {
            options.onHighlight(false);
        }
        // Touches without the focus end here too, so they go no further.
        return true;
    });
}

Callback<void(bool)> dimming(DisplayObject& object, double pressedAlpha) {
    return {object, [&object, pressedAlpha](bool pressed) { object.setAlpha(pressed ? pressedAlpha : 1); }};
}

}  // namespace tollundra
