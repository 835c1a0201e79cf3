// A drawing, magnified, that tells which cell the finger is on.
#pragma once

#include "platform/display/group.h"
#include "users/avatar_editor/drawing.h"

namespace tollundra::users {

// Its origin is its top-left corner.
class Canvas : public Group {
public:
    // `onCell` hears of the touch-down and of every move inside the canvas.
    Canvas(Drawing& drawing, double side, Callback<void(size_t cell)> onCell);

private:
    void handleTouch(const Touch& touch);

    double side_;
    Callback<void(size_t)> onCell_;
};

}  // namespace tollundra::users
