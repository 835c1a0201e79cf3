/*
 * Sets up a painter for one layer and reads the layer's options into Qt's types. The constructor
 * settles the area first, since the percentages in lengths and the ends of the gradients in brush
 * are taken from it. Colours come from the table or from a # notation, and an unknown one throws a
 * Mistake.
 */
#include "artwork/canvas.h"

namespace tollundra::artwork {

Canvas::Canvas(QImage& image, QSizeF size, const Table& table, const Layer& layer, State state)
    : painter_(&image), table_(table), layer_(layer), state_(state), area_({}, size) {
    if (const auto at = lengths("at", {4}); !at.isEmpty()) area_ = {at[0], at[1], at[2], at[3]};
    if (const auto inset = lengths("inset", {1, 2, 4}); !inset.isEmpty()) {
        // The remainder repeats a short list: "2,5" takes 2 off the left and right and 5 off the
        // top and bottom, and a single number serves all four sides.
        const auto side = [&](int index) { return inset[index % inset.size()]; };
        area_.adjust(side(0), side(1), -side(2), -side(3));
    }
    painter_.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter_.scale(image.width() / size.width(), image.height() / size.height());
    // Moves the origin to the middle of the area, so that the turn and the mirroring leave that
    // point in place.
    painter_.translate(area_.center());
    painter_.rotate(layer.number("rotate", 0));
    if (layer.number("flip", 0) != 0) painter_.scale(-1, 1);
    painter_.translate(-area_.center());
}

QRectF Canvas::square() const {
    const double side = std::min(area_.width(), area_.height());
    return centredIn(area_, {side, side});
}

QColor Canvas::color(const QString& text) const {
    const QString name = text.section(':', 0, 0);
    if (!name.startsWith('#') && !table_.colors.contains(name)) throw Mistake("unknown colour " + name);
    QColor color(table_.colors.value(name, name));
    if (!color.isValid()) throw Mistake("unknown colour " + name);
    if (text.contains(':')) color.setAlphaF(static_cast<float>(toNumber(text.section(':', 1)) / 100));
    return color;
}

QBrush Canvas::brush(const QString& key, const QString& fallback) const {
    const QStringList forms = layer_.options.value(key, fallback).split('/');
    // A state without a form of its own takes the last one, as the pressed state does with "a/b".
    const QString form = forms.value(static_cast<int>(state_), forms.back());
    // Empty parts are dropped, so "a>b" and "a>>b" yield the same two stops and differ only in the
    // gradient's direction.
    const QStringList stops = form.split('>', Qt::SkipEmptyParts);
    if (stops.size() < 2) return color(form);
    QLinearGradient gradient(area_.topLeft(), form.contains(">>") ? area_.topRight() : area_.bottomLeft());
    for (int i = 0; i < stops.size(); ++i) gradient.setColorAt(i / (stops.size() - 1.0), color(stops[i]));
    return gradient;
}

QPen Canvas::pen(const QString& fallback) const {
    return {brush("stroke", fallback), layer_.number("line", 1), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin};
}

QList<double> Canvas::lengths(const QString& key, std::initializer_list<int> allowedCounts) const {
    QList<double> values;
    if (!layer_.options.contains(key)) return values;
    for (const QString& text : layer_.options[key].split(',')) {
        // The count so far tells the axis: on an area of 100 by 40, "50%,50%" becomes 50 and 20.
        const double whole = values.size() % 2 == 0 ? area_.width() : area_.height();
        values.append(text.endsWith('%') ? toNumber(text.chopped(1)) * whole / 100 : toNumber(text));
    }
    if (std::ranges::count(allowedCounts, values.size()) == 0) throw Mistake("wrong count of numbers in " + key);
    return values;
}

QRectF centredIn(const QRectF& area, QSizeF size) {
    return {area.center() - QPointF(size.width(), size.height()) / 2, size};
}

}  // namespace tollundra::artwork
