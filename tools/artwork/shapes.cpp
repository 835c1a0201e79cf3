/*
 * Paints shapes from a layer's options and points. Boxes and circles are the same rounded
 * rectangle, a circle being one whose radii are shrunk until they fit. Polygons and arrows are
 * paths through given points. A spinner is a strip of animation frames in one picture.
 */
#include <QPainterPath>

#include "artwork/layers.h"

namespace tollundra::artwork {
namespace {

/// Radii clockwise from the top left.
QPainterPath roundedBox(const QRectF& box, const std::array<double, 4>& radii) {
    const std::array corners{box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft()};
    QPainterPath path;
    for (int i = 0; i < 4; ++i) {
        // An inset can make a radius negative. The tiny minimum keeps a real arc there, which
        // looks like a square corner.
        const double diameter = std::max(2 * radii[i], 0.001);
        const QPointF inward(i == 0 || i == 3 ? diameter : -diameter, i < 2 ? diameter : -diameter);
        const QRectF arc = QRectF(corners[i], corners[i] + inward).normalized();
        if (i == 0) path.arcMoveTo(arc, 180);
        // Qt's angles run anticlockwise, so -90 turns clockwise. arcTo also draws the straight
        // side from the last corner.
        path.arcTo(arc, 180 - 90 * i, -90);
    }
    path.closeSubpath();
    return path;
}

/// The stroke lies inside the shape, so that a picture's edge never cuts it.
void paintRounded(Canvas& canvas, const QRectF& box, const QList<double>& radii) {
    const auto outline = [&](double inset) {
        std::array<double, 4> own{};
        for (int i = 0; i < 4; ++i) own[i] = radii[i % radii.size()];
        // A lone round corner may take the whole side; neighbours share it.
        const double fit = std::min({1.0, box.width() / std::max({own[0] + own[1], own[2] + own[3], 0.001}),
                                     box.height() / std::max({own[0] + own[3], own[1] + own[2], 0.001})});
        // In a 40 x 20 box, four radii of 30 give a fit of 20 / 60 and become 10. Taking off the
        // inset keeps the stroke parallel to the edge.
        for (double& radius : own) radius = radius * fit - inset;
        return roundedBox(box.adjusted(inset, inset, -inset, -inset), own);
    };
    const QPen pen = canvas.pen("none");
    canvas.painter().fillPath(outline(0), canvas.brush("fill", "none"));
    canvas.painter().strokePath(outline(pen.widthF() / 2), pen);
}

}  // namespace

void paintBox(Canvas& canvas) {
    const QList<double> radii = canvas.lengths("radius", {1, 4});
    // paintRounded repeats the list by modulo, so it must not be empty.
    paintRounded(canvas, canvas.area(), radii.isEmpty() ? QList{0.0} : radii);
}

// A radius of the full width is halved by the fit, which leaves a circle.
void paintCircle(Canvas& canvas) { paintRounded(canvas, canvas.square(), {canvas.square().width()}); }

void paintPolygon(Canvas& canvas) {
    QPolygonF points;
    for (const QString& point : canvas.layer().subject.simplified().split(' '))
        points.append({toNumber(point.section(',', 0, 0)), toNumber(point.section(',', 1))});
    QPainterPath path;
    // The path stays open: filling closes it, but the stroke joins the ends only if the last point
    // repeats the first.
    path.addPolygon(points);
    canvas.painter().fillPath(path, canvas.brush("fill", "none"));
    canvas.painter().strokePath(path, canvas.pen("none"));
}

void paintArrow(Canvas& canvas) {
    constexpr double kHeadLength = 11;
    constexpr double kHeadAngle = 32;
    const QList<double> from = canvas.lengths("from", {2});
    const QList<double> to = canvas.lengths("to", {2});
    if (from.isEmpty() || to.isEmpty()) throw Mistake("an arrow needs from= and to=");

    const QLineF chord(from[0], from[1], to[0], to[1]);
    // The control point lies beside the middle: from 0,0 to 10,0 a bend of .3 puts it at 5,-3,
    // above the chord, and the curve rises half as far.
    const QPointF bow = chord.center() + QPointF(chord.dy(), -chord.dx()) * canvas.layer().number("bend", .3);
    QPainterPath path(chord.p1());
    path.quadTo(bow, chord.p2());
    for (const double angle : {-kHeadAngle, kHeadAngle}) {
        path.moveTo(chord.p2());
        // The curve reaches its tip from the control point, so the head opens around that
        // direction.
        path.lineTo(chord.p2() + QLineF::fromPolar(kHeadLength, QLineF(chord.p2(), bow).angle() + angle).p2());
    }
    QPen pen = canvas.pen("white");
    pen.setWidthF(canvas.layer().number("line", 2.5));
    canvas.painter().strokePath(path, pen);
}

void paintSpinner(Canvas& canvas) {
    constexpr int kSpokes = 12;
    // Frames are squares side by side, so the strip is 12 times as wide as the area is high.
    const double side = canvas.area().height();
    QPainter& painter = canvas.painter();
    painter.setPen(QPen(canvas.brush("color", "white"), side * .085, Qt::SolidLine, Qt::RoundCap));
    for (int frame = 0; frame < kSpokes; ++frame) {
        const QPointF centre = canvas.area().topLeft() + QPointF(frame + .5, .5) * side;
        for (int age = 0; age < kSpokes; ++age) {
            // Age 0 is the brightest spoke; it starts at the top and moves 30 degrees clockwise
            // with each frame. From age 8 on, the opacity rests at .22.
            const QPointF way = QLineF::fromPolar(side, 90 - (frame - age) * 360.0 / kSpokes).p2();
            painter.setOpacity(std::max(.22, 1 - age * .1));
            painter.drawLine(centre + way * .24, centre + way * .42);
        }
    }
}

}  // namespace tollundra::artwork
