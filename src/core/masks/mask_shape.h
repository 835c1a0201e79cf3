// Masks that the app draws itself, to fit the screen it runs on.
#pragma once

#include <QImage>
#include <QSizeF>

#include "platform/files.h"

namespace tollundra {

// A white shape, in content units: `{screenWidth(), 140}`.
struct MaskShape {
    double width = 0;
    double height = 0;
    double roundedDiam = 0;  // the radius of its corners
    double fadeTop = 0;      // The heights of the bands in which it fades to black.
    double fadeBottom = 0;
    Qt::Edges openEnds;  // Everything beyond these sides shows too.
    QString customFileName;

    // Such a mask is a clip, and needs no bitmap.
    bool isPlainRectangle() const { return roundedDiam == 0 && fadeTop == 0 && fadeBottom == 0 && !openEnds; }

    File file() const;

    // The shape inside a black frame whose sides are multiples of 4 pixels.
    QImage draw(double pixelRatio) const;
};

}  // namespace tollundra
