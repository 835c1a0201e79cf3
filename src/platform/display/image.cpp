/*
 * Draws a picture, or one frame of a sheet, from a raster already scaled and coloured for the size
 * on screen. Loading makes a first raster at a likely size, and painting replaces it when the size
 * drawn calls for another. Tint, grayscale and smoothing are baked into the raster, so changing
 * them reloads, while changing the frame only repaints.
 */
#include "platform/display/image.h"

#include <QPainter>
#include <cmath>
#include <span>

#include "platform/display/display.h"
#include "platform/time/timers.h"

namespace tollundra {
namespace {

// Beyond this, as when a picture is zoomed, it is stretched while painting rather than kept at the size drawn.
constexpr qint64 kLargestRaster = 3'000'000;

qint64 areaOf(QSize size) { return qint64{size.width()} * size.height(); }

File variantOf(const File& file) { return display().pictures().variantFor(file, display().pixelRatio()); }

// Both picture and factor are premultiplied, so multiplying channel by channel keeps the result
// premultiplied. Opaque white under red at alpha 128 becomes red 128, alpha 128.
void recolor(QImage& picture, QColor tint, bool grayscale) {
    picture.convertTo(tint.alpha() < 255 || picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                                      : QImage::Format_RGB32);
    const QRgb factor = qPremultiply(tint.rgba());
    // Rows of 32-bit pixels have no padding, so the image is one unbroken run. Calling bits() also
    // detaches it from copies held in the cache.
    const auto pixels = std::span(reinterpret_cast<QRgb*>(picture.bits()), areaOf(picture.size()));
    for (QRgb& pixel : pixels) {
        if (grayscale) pixel = qRgba(qGray(pixel), qGray(pixel), qGray(pixel), qAlpha(pixel));
        pixel = qRgba(qRed(pixel) * qRed(factor) / 255, qGreen(pixel) * qGreen(factor) / 255,
                      qBlue(pixel) * qBlue(factor) / 255, qAlpha(pixel) * qAlpha(factor) / 255);
    }
}

}  // namespace

std::optional<QSize> pictureSize(const File& file) { return display().pictures().sizeOf(file); }

QImage readPicture(const File& file) { return display().pictures().whole(file); }

Image::Image(File file, double width, double height) : Image(std::move(file), width, height, 1) {}

Image::Image(File sheet, double width, double height, int frameCount)
    : file_(std::move(sheet)), frameCount_(frameCount) {
    // The size must be set before reload, which derives the first raster from the local bounds.
    setSize(width, height);
    reload();
}

Image::Image(const QImage& pixels, double width, double height) : pixels_(pixels) {
    setSize(width, height);
    reload();
}

Image::Image(const File& file) : file_(file) {
    const QSize size = pictureSize(file).value_or(QSize(0, 0));
    setSize(size.width(), size.height());
    reload();
}

void Image::setFile(File file) {
    file_ = std::move(file);
    // While pixels_ holds a picture it takes precedence over the file, so it has to be cleared.
    pixels_ = {};
    reload();
}

void Image::setTint(QColor tint) {
    if (std::exchange(tint_, tint) != tint) reload();
}

void Image::setGrayscale(bool grayscale) {
    if (std::exchange(grayscale_, grayscale) != grayscale) reload();
}

void Image::setPixelArt(bool pixelArt) {
    if (std::exchange(pixelArt_, pixelArt) != pixelArt) reload();
}

void Image::showFrame(int index) {
    if (std::exchange(frame_, index) != index) lookChanged();
}

// Reads the picture now, at the size it will most likely be drawn: by the time it is painted the file may be gone.
void Image::reload() {
    raster_ = {};
    // Forgetting the first size makes the next paint count as at rest, so it may get an exact
    // raster at once.
    firstPaintedSize_ = {};
    const QSize sheet = pixels_.isNull() ? pictureSize(variantOf(file_)).value_or(QSize()) : pixels_.size();
    if (!sheet.isEmpty()) {
        // This is the size of one frame: a 400 by 50 sheet of 4 frames gives 100 by 50.
        naturalSize_ = {std::max(1, sheet.width() / frameCount_), sheet.height()};
        const QSize likely = (localBounds().size() * display().pixelRatio()).toSize().expandedTo({1, 1});
        // Enlarging in advance would gain nothing: 50 by 50 units at ratio 2 want 100 by 100, but
        // a 64 by 64 picture is kept at 64 by 64.
        rasterize(areaOf(likely) <= areaOf(naturalSize_) ? likely : naturalSize_);
    }
    lookChanged();
}

void Image::rasterize(QSize frameSize) const {
    const QSize size(frameSize.width() * frameCount_, frameSize.height());
    // Pixel art stays unsmoothed only when it is not being shrunk in height.
    const auto mode =
        pixelArt_ && size.height() >= naturalSize_.height() ? Qt::FastTransformation : Qt::SmoothTransformation;
    QImage raster = pixels_.isNull() ? display().pictures().scaled(variantOf(file_), size, mode)
                                     : pixels_.scaled(size, Qt::IgnoreAspectRatio, mode);
    // If the file can no longer be read, the previous raster stays in use.
    if (raster.isNull()) return;
    if (grayscale_ || tint_ != kWhite) recolor(raster, tint_, grayscale_);
    raster_ = raster;
}

// A picture at rest gets a raster of exactly its size. One whose size changes from frame to frame is stretched.
void Image::prepareRaster(QSize wanted) const {
    if (!firstPaintedSize_.isValid()) firstPaintedSize_ = wanted;
    // The exchange stands first so that the last size is recorded on every call.
    const bool isAtRest = std::exchange(lastPaintedSize_, wanted) == wanted || wanted == firstPaintedSize_;
    const qint64 held = areaOf(rasterFrameSize());

    if (wanted == rasterFrameSize()) return;
    // Take a 400 by 400 picture held at 100 by 100. Growing to 110 switches it to its natural
    // size, 120 stretches that, and a second paint at 120 makes an exact raster.
    if (isAtRest && areaOf(wanted) <= kLargestRaster) {
        rasterize(wanted);
    } else if (held < areaOf(wanted) && held < areaOf(naturalSize_)) {
        rasterize(naturalSize_);
    }
}

void Image::paint(QPainter& painter, const QTransform& toDevice) const {
    const bool upright = isUpright(toDevice);
    const QRect pixels = snapToPixels(toDevice.mapRect(localBounds()));
    if (pixels.isEmpty()) return;

    // The sides are measured along the turned axes, since the mapped rectangle is only a bounding
    // box: a 100 by 100 picture turned by 45 degrees needs 100 by 100 pixels, not 141 by 141.
    const QSizeF turnedSize(width() * std::hypot(toDevice.m11(), toDevice.m12()),
                            height() * std::hypot(toDevice.m21(), toDevice.m22()));
    prepareRaster(upright ? pixels.size() : turnedSize.toSize().expandedTo({1, 1}));

    // Computed after prepareRaster, which may have changed the frame size.
    const QRect source(QPoint(frame_ * rasterFrameSize().width(), 0), rasterFrameSize());
    if (upright && source.size() == pixels.size()) {
        painter.drawImage(pixels.topLeft(), raster_, source);
        return;
    }

    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, !pixelArt_);
    if (!upright) painter.setTransform(toDevice, true);
    painter.drawImage(upright ? QRectF(pixels) : localBounds(), raster_, source);
    painter.restore();
}

Sprite::Sprite(File sheet, double frameWidth, double frameHeight, int frameCount, Millis period)
    : Image(std::move(sheet), frameWidth, frameHeight, frameCount) {
    every(*this, period / frameCount, [this, frameCount, frame = 0]() mutable {
        frame = (frame + 1) % frameCount;
        // The count advances even while hidden, so the sprite reappears at the frame its timer has
        // reached.
        if (isShown()) showFrame(frame);
    });
}

}  // namespace tollundra
