/*
 * Paints a wheel of fading spokes and turns it by one spoke every 100 ms, a full turn in 0.8
 * seconds. The timer only advances leadingSpoke_ and reports the change; paint derives the whole
 * picture from it.
 */
#include "platform/native/spinner.h"

#include <QPainter>

#include "platform/time/timers.h"

namespace tollundra {
namespace {

constexpr int kSpokes = 8;

}  // namespace

SystemSpinner::SystemSpinner(double diameter, QColor color) : Leaf({diameter, diameter}), color_(color) {
    every(*this, 100ms, [this] {
        leadingSpoke_ = (leadingSpoke_ + 1) % kSpokes;
        lookChanged();
    });
}

void SystemSpinner::paint(QPainter& painter, const QTransform& toDevice) const {
    const double radius = width() / 2;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(toDevice, true);
    painter.rotate(360.0 * leadingSpoke_ / kSpokes);
    QColor color = color_;
    for (int spoke = 0; spoke < kSpokes; ++spoke) {
        // Runs from 255 for the leading spoke to 66 for the eighth, each fainter one lying
        // anticlockwise of the last.
        color.setAlpha(255 - 27 * spoke);
        painter.setPen(QPen(color, radius * 0.24, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(0, -radius * 0.46), QPointF(0, -radius * 0.86));
        painter.rotate(-360.0 / kSpokes);
    }
    painter.restore();
}

}  // namespace tollundra
