/*
 * Turns a grey picture into a mask, answers whether a point shows, and multiplies images by it. A
 * mask is an extent in local units plus, unless everything inside is white, a bitmap with a scale.
 * Scaling alters only the numbers, so the bitmap is shared and never resampled until it is
 * applied.
 */
#include "platform/display/mask.h"

#include <QPainter>
#include <array>
#include <cmath>
#include <span>

#include "platform/display/display.h"

namespace tollundra {
namespace {

// How far an open end reaches, in mask pixels: past any screen.
constexpr double kFar = 20'000;

// Limited to the width, because scan lines may end in padding bytes.
std::span<const uchar> rowOf(const QImage& gray, int y) {
    return {gray.constScanLine(y), static_cast<size_t>(gray.width())};
}

QRect litArea(const QImage& gray) {
    const auto isLit = [](uchar level) { return level != 0; };
    QRect area;
    for (int y = 0; y < gray.height(); ++y) {
        const auto row = rowOf(gray, y);
        const auto first = std::find_if(row.begin(), row.end(), isLit);
        if (first == row.end()) continue;
        // The base of a reverse iterator lies one past the element found: levels 0 0 9 9 0 give
        // first 2, pastLast 4 and width 2.
        const auto pastLast = std::find_if(row.rbegin(), row.rend(), isLit).base();
        area |= QRect(static_cast<int>(first - row.begin()), y, static_cast<int>(pastLast - first), 1);
    }
    return area;
}

// An empty area counts as all white, so an entirely black picture becomes a plain rectangle with
// an empty extent.
bool isAllWhite(const QImage& gray, const QRect& area) {
    const std::vector<uchar> white(area.width(), 255);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        if (!std::equal(white.data(), white.data() + white.size(), rowOf(gray, y).data() + area.left())) return false;
    }
    return true;
}

// One axis of the bitmap in three stretches: its first pixel repeated, itself, its last pixel repeated.
struct Stretch {
    double target;
    double targetLength;
    double source;
    double sourceLength;
};

// For length 100, pixel 0 fills -20000 to 0, the bitmap fills 0 to 100, and pixel 99 fills 100 to
// 20100.
std::array<Stretch, 3> stretchesOf(double length) {
    return {{{-kFar, kFar, 0, 1}, {0, length, 0, length}, {length, kFar, length - 1, 1}}};
}

}  // namespace

std::optional<Mask> Mask::load(const File& file, double scale) {
    const auto mask = display().pictures().mask(file);
    return mask ? std::optional(mask->scaled(scale)) : std::nullopt;
}

Mask Mask::fromPicture(const QImage& picture, double scale) {
    QImage gray = picture.convertToFormat(QImage::Format_Grayscale8);
    const QRect lit = litArea(gray);

    Mask mask;
    // A lit area touching an edge is open on that side. In a 100 by 50 bitmap lit in columns 0 to
    // 59 and rows 10 to 39, the extent runs from -20050 to 10 across and from -15 to 15 down.
    mask.extent_ =
        QRectF(lit)
            .adjusted(lit.left() == 0 ? -kFar : 0, lit.top() == 0 ? -kFar : 0,
                      lit.right() == gray.width() - 1 ? kFar : 0, lit.bottom() == gray.height() - 1 ? kFar : 0)
            .translated(-gray.width() / 2.0, -gray.height() / 2.0);
    // An empty area has its left and top at 0, so the step above would have opened it there.
    if (lit.isEmpty()) mask.extent_ = {};
    if (!isAllWhite(gray, lit)) {
        // The grey levels become alpha without changing a byte, ready for use as coverage.
        gray.reinterpretAsFormat(QImage::Format_Alpha8);
        mask.coverage_ = gray;
    }
    return mask.scaled(scale);
}

Mask Mask::rectangle(QSizeF size) {
    Mask mask;
    mask.extent_ = {QPointF(-size.width() / 2, -size.height() / 2), size};
    return mask;
}

Mask Mask::scaled(double factor) const {
    Mask mask = *this;
    mask.extent_ = {extent_.topLeft() * factor, extent_.size() * factor};
    mask.scale_ *= factor;
    return mask;
}

bool Mask::shows(QPointF point) const {
    if (!extent_.contains(point)) return false;
    if (isPlainRectangle()) return true;

    const auto pixel = [this](double offset, int length) {
        // Clamping repeats the edge pixels. With length 100 and scale 2, offset -30 reads pixel 35
        // and offset -150 reads pixel 0. Any level above black counts as showing.
        return std::clamp(static_cast<int>(std::floor(offset / scale_ + length / 2.0)), 0, length - 1);
    };
    return coverage_.constScanLine(pixel(point.y(), coverage_.height()))[pixel(point.x(), coverage_.width())] != 0;
}

void Mask::applyTo(QImage& picture, const QTransform& toPicture) const {
    QImage cover(picture.size(), QImage::Format_ARGB32_Premultiplied);
    // Whatever the mask does not reach stays transparent and so hides the picture there.
    cover.fill(Qt::transparent);
    QPainter painter(&cover);
    painter.setTransform(toPicture);
    if (isPlainRectangle()) {
        painter.fillRect(extent_, Qt::black);
    } else {
        // From here on the painter works in bitmap pixels, with the bitmap's centre on the local
        // origin.
        painter.scale(scale_, scale_);
        painter.translate(-coverage_.width() / 2.0, -coverage_.height() / 2.0);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        for (const Stretch& across : stretchesOf(coverage_.width())) {
            for (const Stretch& down : stretchesOf(coverage_.height())) {
                painter.drawImage(QRectF(across.target, down.target, across.targetLength, down.targetLength), coverage_,
                                  QRectF(across.source, down.source, across.sourceLength, down.sourceLength));
            }
        }
    }
    painter.end();

    painter.begin(&picture);
    // Keeps the picture's own colours and multiplies them by the cover's alpha; the cover's colour
    // plays no part.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawImage(0, 0, cover);
}

}  // namespace tollundra
