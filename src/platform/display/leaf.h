// A display object that paints itself. Its local origin is its centre, and it is hit by its rectangle.
#pragma once

#include "platform/display/display_object.h"

class QPainter;

namespace tollundra {

enum class Blend { Normal, Multiply };

class Leaf : public DisplayObject {
public:
    QRectF localBounds() const final { return {QPointF(-size_.width() / 2, -size_.height() / 2), size_}; }

    Blend blend() const { return blend_; }
    void setBlend(Blend blend);

    // The painter works in device pixels; `toDevice` maps the local space there. Leave its state as it was found.
    virtual void paint(QPainter& painter, const QTransform& toDevice) const = 0;
    // How far the painting reaches beyond the bounds, in local units.
    virtual double overhang() const { return 0; }
    // Whether every pixel of the bounds is covered, so that what lies behind need not be painted.
    virtual bool isOpaque() const { return false; }
    virtual bool paintsNothing() const { return false; }

protected:
    explicit Leaf(QSizeF size = {0, 0}) : size_(size) {}

    void resize(QSizeF size);

private:
    QSizeF size_;
    Blend blend_ = Blend::Normal;
};

// A leaf whose size is the caller's to choose.
class SizedLeaf : public Leaf {
public:
    void setSize(double width, double height) { resize({std::max(width, 0.0), std::max(height, 0.0)}); }
    void setWidth(double width) { setSize(width, height()); }
    void setHeight(double height) { setSize(width(), height); }

protected:
    using Leaf::Leaf;
};

// Whether a transform only moves and enlarges, so that rectangles can be laid on whole pixels.
inline bool isUpright(const QTransform& transform) {
    return transform.type() <= QTransform::TxScale && transform.m11() > 0 && transform.m22() > 0;
}

// The nearest whole pixels; never empty unless the rectangle is.
QRect snapToPixels(const QRectF& rect);

}  // namespace tollundra
