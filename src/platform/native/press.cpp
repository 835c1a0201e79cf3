/*
 * Turns an object's touches into button presses, or swallows its input altogether by returning
 * true from the handlers.
 */
#include "platform/native/press.h"

#include "platform/display/display_object.h"
#include "platform/input/pointer.h"

namespace tollundra {

void onPress(DisplayObject& object, std::function<void(bool)> showDown, std::function<void()> action) {
    object.onTouch(object, [&object, showDown = std::move(showDown), action = std::move(action), isPressed = false,
                            isDown = false](const Touch& touch) mutable {
        pointer().forgoTap();  // It would fall on whatever the action uncovers.
        if (touch.began()) object.takeTouchFocus();
        // Reads isPressed before the next line clears it, so the touch that ends the press still
        // counts as inside. A finger that slides off shows the button up, and down again if it
        // returns; lifted outside, it runs no action.
        const bool isInside = (touch.began() || isPressed) && object.screenBounds().contains(touch.position());
        isPressed = (touch.began() || isPressed) && !touch.isOver();
        if (const bool down = isPressed && isInside; down != isDown) showDown(isDown = down);
        if (isInside && touch.phase == TouchPhase::Ended) action();
        return true;
    });
}

void blockInputBehind(DisplayObject& object) {
    object.onTouch(object, [](const Touch&) { return true; });
    object.onTap(object, [](const Touch&) { return true; });
    object.onWheel(object, [](const Wheel&) { return true; });
}

}  // namespace tollundra
