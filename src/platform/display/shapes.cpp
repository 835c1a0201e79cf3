/*
 * Paints rectangles with an optional gradient, stroke and rounded corners, and lines through
 * points. Setters store a value and call lookChanged(), and paint() reads the stored values. Both
 * paint() methods first try a shortcut that fills whole device pixels under an upright transform,
 * and otherwise draw antialiased between save() and restore().
 */
#include "platform/display/shapes.h"

#include <QPainter>

namespace tollundra {
namespace {

// The line runs from top to bottom or left to right; Up and Left swap the colour stops instead, so
// Up puts `from` at stop 1, the bottom edge.
QBrush brushFor(const Gradient& gradient, const QRectF& rect) {
    using enum Gradient::Direction;
    const bool isVertical = gradient.direction == Down || gradient.direction == Up;
    const bool isReversed = gradient.direction == Up || gradient.direction == Left;

    QLinearGradient linear(rect.topLeft(), isVertical ? rect.bottomLeft() : rect.topRight());
    linear.setColorAt(isReversed ? 1 : 0, gradient.from);
    linear.setColorAt(isReversed ? 0 : 1, gradient.to);
    return linear;
}

}  // namespace

// Position is kept as the centre: a rectangle at (10, 20) sized 100 by 40 moves to (60, 40).
Rect::Rect(const QRectF& rect, QColor fill) : fill_(fill) {
    setSize(rect.width(), rect.height());
    moveTo(rect.center().x(), rect.center().y());
}

void Rect::setFill(QColor color) {
    // A gradient hides the fill, so setting the same colour must still go on to remove it.
    if (fill_ == color && !gradient_) return;
    fill_ = color;
    gradient_.reset();
    lookChanged();
}

void Rect::setGradient(const Gradient& gradient) {
    gradient_ = gradient;
    lookChanged();
}

void Rect::setStroke(double width, QColor color) {
    strokeWidth_ = width;
    strokeColor_ = color;
    lookChanged();
}

void Rect::setCornerRadius(double radius) {
    cornerRadius_ = radius;
    lookChanged();
}

void Rect::paint(QPainter& painter, const QTransform& toDevice) const {
    QRectF rect = localBounds();
    if (rect.isEmpty()) return;
    if (isUpright(toDevice)) {
        const QRect pixels = snapToPixels(toDevice.mapRect(rect));
        if (isPlain()) {
            painter.fillRect(pixels, fill_);
            return;
        }
        // Mapped back to local units, the snapped edges land on whole pixels again once the
        // painter applies toDevice.
        rect = toDevice.inverted().mapRect(QRectF(pixels));
    }

    painter.save();
    painter.setTransform(toDevice, true);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(gradient_ ? brushFor(*gradient_, rect) : QBrush(fill_));
    painter.setPen(strokeWidth_ > 0 ? QPen(strokeColor_, strokeWidth_, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin)
                                    : QPen(Qt::NoPen));
    // Half the shorter side is the limit: radius 50 on 100 by 20 becomes 10.
    const double radius = std::min({cornerRadius_, rect.width() / 2, rect.height() / 2});
    painter.drawRoundedRect(rect, radius, radius);
    painter.restore();
}

Line::Line(const QPolygonF& points, QColor color, double thickness)
    : Leaf(points.boundingRect().size()), color_(color), thickness_(thickness) {
    const QPointF center = points.boundingRect().center();
    // Points are stored around their centre, so a line from (10, 10) to (30, 10) keeps x from -10
    // to 10 and moves to (20, 10).
    points_ = points.translated(-center);
    moveTo(center.x(), center.y());
}

void Line::setColor(QColor color) {
    if (std::exchange(color_, color) != color) lookChanged();
}

void Line::paint(QPainter& painter, const QTransform& toDevice) const {
    // Level and plumb lines are laid on whole pixels, where they stay sharp.
    if (isUpright(toDevice) && (width() == 0 || height() == 0)) {
        // A level or plumb line has bounds without area, so half the thickness is added on both
        // sides of the flat axis.
        const double dx = width() == 0 ? thickness_ / 2 : 0;
        const double dy = height() == 0 ? thickness_ / 2 : 0;
        painter.fillRect(snapToPixels(toDevice.mapRect(localBounds().adjusted(-dx, -dy, dx, dy))), color_);
        return;
    }

    painter.save();
    painter.setTransform(toDevice, true);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color_, thickness_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(points_);
    painter.restore();
}

}  // namespace tollundra
