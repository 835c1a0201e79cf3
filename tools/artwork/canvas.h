// What a layer is painted with: a painter that counts in units, the layer's area, and its options as Qt's types.
#pragma once

#include <QPainter>

#include "artwork/table.h"

namespace tollundra::artwork {

class Canvas {
public:
    Canvas(QImage& image, QSizeF size, const Table& table, const Layer& layer, State state);

    QPainter& painter() { return painter_; }
    const Layer& layer() const { return layer_; }
    const QDir& folder() const { return table_.folder; }
    /// The whole picture, or the part that `at` and `inset` leave.
    QRectF area() const { return area_; }
    /// The largest square in the middle of the area.
    QRectF square() const;

    /// A colour or gradient, in the form that it has in this state.
    QBrush brush(const QString& key, const QString& fallback) const;
    /// From `stroke` and `line`.
    QPen pen(const QString& fallback) const;
    /// A list such as "4,50%,-4". Even entries are measured along the area's width, odd ones along the height.
    QList<double> lengths(const QString& key, std::initializer_list<int> allowedCounts) const;

private:
    QColor color(const QString& text) const;

    QPainter painter_;
    const Table& table_;
    const Layer& layer_;
    State state_;
    QRectF area_;
};

QRectF centredIn(const QRectF& area, QSizeF size);

}  // namespace tollundra::artwork
