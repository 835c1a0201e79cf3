// Pictures of display objects, and effects on pictures.
#pragma once

#include <QImage>
#include <QRectF>

namespace tollundra {

class DisplayObject;

// The object as it looks in its parent, at device pixels: all of it, or the given area of the parent.
QImage capture(const DisplayObject& object);
QImage capture(const DisplayObject& object, const QRectF& area);

// The whole window: the stage with the system's layer over it.
QImage captureScreen();

// Gaussian blur; `sigma` is in pixels.
QImage blurred(const QImage& picture, double sigma);

}  // namespace tollundra
