// The nine points by which a display object is placed.
#pragma once

#include <QRectF>

namespace tollundra {

// The order matters: the values run row by row from 0 to 8, and anchorPointOf computes column and
// row from them. A new or moved entry would shift the points of the others.
enum class Anchor {
    TopLeft,
    TopCenter,
    TopRight,
    CenterLeft,
    Center,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight
};

// Column and row count half widths and half heights from the top left. CenterRight is 5, so column
// 2 and row 1: in a rectangle at (10, 20) of 100 by 40 it lies at (110, 40).
constexpr QPointF anchorPointOf(const QRectF& rect, Anchor anchor) {
    const int column = static_cast<int>(anchor) % 3;
    const int row = static_cast<int>(anchor) / 3;
    // The arithmetic is in doubles, so a width of 5 has its centre at 2.5.
    return {rect.x() + rect.width() * column / 2, rect.y() + rect.height() * row / 2};
}

// Which point of an object goes where in its parent: `At::centerLeft(8, 20)`.
struct At {
    Anchor anchor;
    double x;
    double y;

    static constexpr At topLeft(double x, double y) { return {Anchor::TopLeft, x, y}; }
    static constexpr At topCenter(double x, double y) { return {Anchor::TopCenter, x, y}; }
    static constexpr At topRight(double x, double y) { return {Anchor::TopRight, x, y}; }
    static constexpr At centerLeft(double x, double y) { return {Anchor::CenterLeft, x, y}; }
    static constexpr At center(double x, double y) { return {Anchor::Center, x, y}; }
    static constexpr At centerRight(double x, double y) { return {Anchor::CenterRight, x, y}; }
    static constexpr At bottomLeft(double x, double y) { return {Anchor::BottomLeft, x, y}; }
    static constexpr At bottomCenter(double x, double y) { return {Anchor::BottomCenter, x, y}; }
    static constexpr At bottomRight(double x, double y) { return {Anchor::BottomRight, x, y}; }
};

}  // namespace tollundra
