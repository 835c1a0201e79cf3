// Softens a picture, for shadows and backgrounds.
#pragma once

#include <QImage>

namespace tollundra::artwork {

/// Close to a Gaussian blur whose deviation is `radius` pixels.
QImage blurred(QImage image, int radius);

}  // namespace tollundra::artwork
