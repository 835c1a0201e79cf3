/*
 * Magnifies a Drawing into a grid of squares and turns touches into cell indexes. It changes no
 * cell itself: the index goes to the owner's callback, the owner changes the drawing, and the
 * drawing's listener recolours the squares.
 */
#include "users/avatar_editor/canvas.h"

#include <cmath>

#include "platform/display/image.h"
#include "platform/display/shapes.h"

namespace tollundra::users {

using avatar::kSide;

Canvas::Canvas(Drawing& drawing, double side, Callback<void(size_t)> onCell) : side_(side), onCell_(std::move(onCell)) {
    add<Image>(At::topLeft(0, 0), "avatarbackground.png", side, side).setPixelArt(true);
    const double cell = side / kSide;
    std::vector<Rect*> squares;
    // Row by row, as in Drawing::Cells, so that one index serves both. The background image, added
    // earlier, shows through erased cells.
    for (int row = 0; row < kSide; ++row) {
        for (int column = 0; column < kSide; ++column)
            squares.push_back(&add<Rect>(column * cell, row * cell, cell, cell));
    }
    add<Rect>(side, side, kTransparent).setStroke(1, white(110));

    const auto showDrawing = [&drawing, squares] {
        for (size_t index = 0; index < squares.size(); ++index) squares[index]->setFill(drawing.cells()[index]);
    };
    // The listener hears only of later changes, so the first state is drawn here.
    showDrawing();
    drawing.onChanged.add(*this, showDrawing);
    onTouch(*this, [this](const Touch& touch) {
        handleTouch(touch);
        return true;
    });
}

void Canvas::handleTouch(const Touch& touch) {
    if (touch.began()) takeTouchFocus();
    if (!hasTouchFocus() || touch.isOver()) return;

    const QPointF point = fromScreen(touch.position());
    // Both ends are excluded. An offset of 0 would make the unsigned cell number wrap below zero,
    // while 2.5 cells give 3 - 1 = 2.
    const auto isInside = [this](double offset) { return offset > 0 && offset < side_; };
    // A line between two cells belongs to the one before it.
    const auto cellAt = [this](double offset) { return static_cast<size_t>(std::ceil(offset * kSide / side_)) - 1; };
    if (isInside(point.x()) && isInside(point.y())) onCell_(cellAt(point.y()) * kSide + cellAt(point.x()));
}

}  // namespace tollundra::users
