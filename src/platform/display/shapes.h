// Rectangles, circles and lines.
#pragma once

#include <QPolygonF>

#include "platform/display/color.h"
#include "platform/display/leaf.h"

namespace tollundra {

// `from` lies where the direction starts.
struct Gradient {
    enum class Direction { Down, Up, Right, Left };

    QColor from;
    QColor to;
    Direction direction = Direction::Down;
};

// Made from its top-left corner; like every leaf, anchored at its centre.
class Rect : public SizedLeaf {
public:
    Rect(const QRectF& rect, QColor fill = kWhite);
    Rect(double left, double top, double width, double height, QColor fill = kWhite)
        : Rect(QRectF(left, top, width, height), fill) {}
    Rect(double width, double height, QColor fill = kWhite) : Rect(0, 0, width, height, fill) {}

    QColor fill() const { return fill_; }
    // Also drops a gradient, which would otherwise go on hiding the colour.
    void setFill(QColor color);
    // Painted in place of the fill until the next setFill(); fill() still returns the stored
    // colour meanwhile.
    void setGradient(const Gradient& gradient);
    // The stroke is centred on the edge and does not widen the bounds.
    void setStroke(double width, QColor color);
    // Stored as given and limited only in paint(), so it adapts when the size changes.
    void setCornerRadius(double radius);

    void paint(QPainter& painter, const QTransform& toDevice) const override;
    // Half of a centred stroke lies outside the bounds: a width of 4 reaches 2 units beyond them.
    double overhang() const override { return strokeWidth_ / 2; }
    // The renderer drops what lies behind an opaque leaf, so this may hold only when every pixel
    // of the bounds is covered.
    bool isOpaque() const override { return isPlain() && fill_.alpha() == 255; }
    // With a gradient or a stroke the rectangle still counts as painting, even when its fill is
    // fully transparent.
    bool paintsNothing() const override { return !gradient_ && strokeWidth_ == 0 && fill_.alpha() == 0; }

private:
    // Shared by isOpaque() and the fillRect() shortcut in paint(), so an upright rectangle
    // reported as opaque fills exactly its snapped pixels.
    bool isPlain() const { return !gradient_ && strokeWidth_ == 0 && cornerRadius_ == 0; }

    QColor fill_;
    std::optional<Gradient> gradient_;
    QColor strokeColor_;
    double strokeWidth_ = 0;
    double cornerRadius_ = 0;
};

class RoundedRect : public Rect {
public:
    RoundedRect(double left, double top, double width, double height, double radius, QColor fill = kWhite)
        : Rect(left, top, width, height, fill) {
        setCornerRadius(radius);
    }
    RoundedRect(double width, double height, double radius, QColor fill = kWhite)
        : RoundedRect(0, 0, width, height, radius, fill) {}
};

class Circle : public RoundedRect {
public:
    // A square with corners rounded by half its side: centre (50, 50) and radius 20 give a 40 by
    // 40 box from (30, 30).
    Circle(double centerX, double centerY, double radius, QColor fill = kWhite)
        : RoundedRect(centerX - radius, centerY - radius, 2 * radius, 2 * radius, radius, fill) {}
};

// Straight segments through points given in the parent's coordinates.
class Line : public Leaf {
public:
    Line(const QPolygonF& points, QColor color = kWhite, double thickness = 1);
    Line(double x1, double y1, double x2, double y2, QColor color = kWhite, double thickness = 1)
        : Line(QPolygonF(QList<QPointF>{{x1, y1}, {x2, y2}}), color, thickness) {}

    void setColor(QColor color);

    void paint(QPainter& painter, const QTransform& toDevice) const override;
    // The bounds hold only the points, while round caps and joins reach half the thickness past
    // them.
    double overhang() const override { return thickness_; }

private:
    // Relative to the centre of their bounding box, not in the parent's coordinates.
    QPolygonF points_;
    QColor color_;
    double thickness_;
};

}  // namespace tollundra
