// Decoding, scaling and encoding of pictures. Safe on any thread.
#pragma once

#include <QImage>

#include "protocol/pictures.h"

namespace tollundra::server {

// What the decoder may take for one picture, in megabytes: the image it makes and what it holds besides.
inline constexpr int kDecoderMegabytes = 128;

// Has Qt refuse to make a larger image, for the whole process, whatever its own default. The server does this as it
// starts, and decodeImage() counts against the same limit before it decodes anything.
void limitDecoderMemory();

// What a picture's own header says about it.
struct PictureShape {
    // "jpeg" or "png"
    QByteArray format;
    QSize size;
    // Bytes the decoder holds besides the image it makes: a JPEG read in several scans keeps its coefficients at full
    // size, however small it is decoded.
    qint64 buffered = 0;
};

// Reads the header and follows the file's structure to its end marker, without decoding it. Throws a Refusal (400)
// unless `bytes` are a whole JPEG or PNG: a decoder would show a cut-off JPEG, its missing part grey.
PictureShape pictureShape(const QByteArray& bytes);

// The size that the header of the JPEG or PNG in that file claims, reading no further; empty for anything else.
QSize headerSize(const QString& path);

// Throws a Refusal unless `bytes` are a whole JPEG or PNG that decodes without a warning from the decoder, 413 before
// any decoding when its header claims more than the app ever sends. Only as much is decoded as covers `enough` (or fits
// into it, by `mode`), and never more than the picture holds: for a JPEG that spares most of the work.
QImage decodeImage(const QByteArray& bytes, QSize enough = {},
                   Qt::AspectRatioMode mode = Qt::KeepAspectRatioByExpanding);

// PNG for a picture with transparency, otherwise JPEG.
QByteArray encodeImage(const QImage& image);

// Scaled to cover `size` and cut to it around the centre.
QImage cropToFill(const QImage& image, QSize size);

bool isSkin(const QImage& image);

// The figure that a skin dresses, from the front and from behind, on a backdrop.
QImage skinPortrait(const QImage& skin, QSize size);

}  // namespace tollundra::server
