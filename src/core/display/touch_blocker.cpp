/*
 * Lays a rectangle over the screen that takes part in hit testing even when transparent, and has
 * it answer the events itself.
 */
#include "core/display/touch_blocker.h"

namespace tollundra::creator {

Rect& newImage(Group& parent, QColor fill) {
    auto& rect = parent.add<Rect>(screenRect(), fill);
    rect.setHitTestable(true);
    return rect;
}

Rect& makePreventTouch(Callback<bool(const Touch&)> listener) {
    Rect& blocker = newImage(stage());
    blocker.onTouch(blocker, [&blocker, listener = std::move(listener)](const Touch& touch) {
        if (listener) return listener(touch);
        // The focus is held while a touch lasts and given back at its end.
        if (touch.isOver()) {
            blocker.releaseTouchFocus();
        } else {
            blocker.takeTouchFocus();
        }
        return true;
    });
    // Taps and the wheel are swallowed even when a listener handles the touches.
    blocker.onTap(blocker, [](const Touch&) { return true; });
    blocker.onWheel(blocker, [](const Wheel&) { return true; });
    return blocker;
}

}  // namespace tollundra::creator
