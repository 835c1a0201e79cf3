// Rectangles over the whole screen that keep touches from what lies under them.
#pragma once

#include "platform/display/group.h"
#include "platform/display/shapes.h"

namespace tollundra {

// Blocks for as long as the value exists: `TouchBlocker blocker = creator::makePreventTouch();`.
using TouchBlocker = Scoped<Rect>;

namespace creator {

// A screen-sized, hit-testable rectangle. The caller gives it its listener.
Rect& newImage(Group& parent, QColor fill = kTransparent);

// A transparent rectangle on top of the stage that swallows every touch and tap until it is removed. A listener takes
// the place of its own handling of touches.
Rect& makePreventTouch(Callback<bool(const Touch&)> listener = {});

}  // namespace creator
}  // namespace tollundra
