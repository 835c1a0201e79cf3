/*
 * Draws a mask in layers: a black frame, the white shape, then the fading bands over its top and
 * bottom.
 */
#include "core/masks/mask_shape.h"

#include <QPainter>
#include <cmath>

namespace tollundra {
namespace {

// Rounds up to a multiple of 4 and adds 4 for the black border: 280 gives 284, and 281 gives 288.
int framePixels(double shapePixels) { return static_cast<int>(std::ceil(shapePixels / 4)) * 4 + 4; }

// The shape is centred. Towards an open end it grows by one unit and moves to the frame's edge.
QRect placeInFrame(const MaskShape& shape, QSize frame, double pixelRatio) {
    const auto isOpen = [&](Qt::Edge edge) { return shape.openEnds.testFlag(edge); };
    // Each open end counts as 1. A shape of 320 x 140 at ratio 2, open at the bottom, is 640 x 282
    // in a frame of 644 x 284; it lies at (2, 2) and so touches the lower edge.
    const int width = qRound((shape.width + isOpen(Qt::LeftEdge) + isOpen(Qt::RightEdge)) * pixelRatio);
    const int height = qRound((shape.height + isOpen(Qt::TopEdge) + isOpen(Qt::BottomEdge)) * pixelRatio);
    const auto offset = [&](int room, Qt::Edge first, Qt::Edge last) {
        if (isOpen(first)) return 0;
        return isOpen(last) ? room : room / 2;
    };
    return {offset(frame.width() - width, Qt::LeftEdge, Qt::RightEdge),
            offset(frame.height() - height, Qt::TopEdge, Qt::BottomEdge), width, height};
}

void paintBand(QPainter& painter, const QRectF& band, Qt::GlobalColor top, Qt::GlobalColor bottom) {
    QLinearGradient gradient(band.topLeft(), band.bottomLeft());
    gradient.setStops({{0, top}, {1, bottom}});
    if (!band.isEmpty()) painter.fillRect(band, gradient);
}

}  // namespace

// The default name tells only the size, so a shape with corners, fades or open ends needs a
// customFileName to keep it apart from others of that size.
File MaskShape::file() const {
    return File::temporary(customFileName.isEmpty() ? QString("mask-%1x%2.png").arg(width).arg(height)
                                                    : customFileName);
}

QImage MaskShape::draw(double pixelRatio) const {
    QImage picture(framePixels(width * pixelRatio), framePixels(height * pixelRatio), QImage::Format_RGB32);
    picture.fill(Qt::black);
    const QRectF area = placeInFrame(*this, picture.size(), pixelRatio);

    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(area, roundedDiam * pixelRatio, roundedDiam * pixelRatio);
    // Moves the lower side up until the band is as high as the fade: 10 units at ratio 2 leave 20
    // pixels. Without a fade the band is empty and paintBand() skips it.
    paintBand(painter, area.adjusted(0, 0, 0, fadeTop * pixelRatio - area.height()), Qt::black, Qt::white);
    paintBand(painter, area.adjusted(0, area.height() - fadeBottom * pixelRatio, 0, 0), Qt::white, Qt::black);
    // Ended by hand because the picture is returned while the painter still exists.
    painter.end();
    return picture;
}

}  // namespace tollundra
