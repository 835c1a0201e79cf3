// Decoding, scaling and encoding of pictures. Safe on any thread.
#pragma once

#include <QImage>

#include "protocol/pictures.h"

namespace tollundra::server {

// Throws a Refusal unless `bytes` is a whole JPEG or PNG of a sane size.
QImage decodeImage(const QByteArray& bytes);

// PNG for a picture with transparency, otherwise JPEG.
QByteArray encodeImage(const QImage& image);

// Scaled to cover `size` and cut to it around the centre.
QImage cropToFill(const QImage& image, QSize size);

bool isSkin(const QImage& image);

// The figure that a skin dresses, from the front and from behind, on a backdrop.
QImage skinPortrait(const QImage& skin, QSize size);

}  // namespace tollundra::server
