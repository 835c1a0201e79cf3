// What a scroll view or table view tells its listeners.
#pragma once

#include "platform/input/touch.h"

namespace tollundra {

struct ScrollEvent {
    enum class Type {
        Press,        // A touch has begun on the list, or was handed to it.
        Moved,        // Every move of that touch, and every frame of coasting.
        Release,      // The finger has lifted.
        BeganScroll,  // A table view sends these two for a plain tap as well.
        EndedScroll,
        MovingToTopLimit,  // The four are sent when the spring back starts, not when it ends.
        MovingToBottomLimit,
        MovingToLeftLimit,
        MovingToRightLimit,
        ScrollToY,  // An animated TableView::scrollToY has started.
    };

    Type type;
    // For Press, Moved and Release. While the list coasts or follows the wheel, it lies at its own start.
    Touch touch;
    // The wheel raises the events of a drag that stops at the limits.
    bool byWheel = false;
};

}  // namespace tollundra
