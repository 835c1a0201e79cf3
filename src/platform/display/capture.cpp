/*
 * Paints display objects into pictures and blurs pictures. Both kinds of capture size a picture in
 * device pixels and let a Renderer paint the tree into it. The blur shrinks the picture, runs a
 * one-dimensional kernel over it twice, and stretches the result to the old size.
 */
#include "platform/display/capture.h"

#include <QPainter>
#include <array>
#include <cmath>

#include "platform/display/color.h"
#include "platform/display/display.h"
#include "platform/display/renderer.h"

namespace tollundra {
namespace {

// A wide blur loses nothing by being computed on a smaller picture, where its sigma is about this.
constexpr double kWorkingSigma = 2;

// The weights reach three sigmas to each side: sigma 2 gives radius 6 and 13 weights. `sigma` must
// be above 0.
std::vector<double> gaussianKernel(double sigma) {
    const int radius = qCeil(3 * sigma);
    std::vector<double> weights;
    double sum = 0;
    for (int i = -radius; i <= radius; ++i) sum += weights.emplace_back(std::exp(-i * i / (2 * sigma * sigma)));
    // With a sum of 1 the blur keeps the brightness, and no channel can leave 0 to 255.
    for (double& weight : weights) weight /= sum;
    return weights;
}

// Blurs along the rows and writes them as columns, so that two passes make the whole blur.
QImage blurRowsAndTranspose(const QImage& source, const std::vector<double>& kernel) {
    // Needs a format of four bytes a pixel. Premultiplied colour also keeps transparent pixels
    // from tinting their neighbours.
    constexpr int kChannels = 4;
    const int radius = static_cast<int>(kernel.size() / 2);
    const int width = source.width();
    QImage result(source.size().transposed(), source.format());
    for (int y = 0; y < source.height(); ++y) {
        const uchar* row = source.constScanLine(y);
        for (int x = 0; x < width; ++x) {
            std::array<double, kChannels> sums{};
            for (int i = -radius; i <= radius; ++i) {
                // Beyond the ends of a row the edge pixel is repeated, which keeps the borders
                // from darkening and the reads inside the row.
                const uchar* pixel = row + kChannels * std::clamp(x + i, 0, width - 1);
                for (int c = 0; c < kChannels; ++c) sums[c] += pixel[c] * kernel[i + radius];
            }
            std::ranges::transform(sums, result.scanLine(x) + kChannels * y, [](double sum) { return qRound(sum); });
        }
    }
    return result;
}

}  // namespace

QImage capture(const DisplayObject& object) { return capture(object, object.bounds()); }

QImage capture(const DisplayObject& object, const QRectF& area) {
    const double ratio = display().pixelRatio();
    QImage picture((area.size() * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    // An area that rounds to no pixels gives a null picture, which can't be painted on.
    if (picture.isNull()) return picture;

    // A new QImage holds uninitialised memory.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    // The translation acts on points first. At ratio 2 with an area at (10, 5), the point (12, 5)
    // goes to (2, 0) and then to pixel (4, 0).
    const QTransform toPicture = QTransform::fromScale(ratio, ratio).translate(-area.x(), -area.y());
    Renderer(object, toPicture, picture.rect()).paint(painter, picture.rect());
    painter.end();
    return picture;
}

QImage captureScreen() {
    QImage picture(display().pixelSize(), QImage::Format_RGB32);
    QPainter painter(&picture);
    Renderer(display().stage()).paint(painter, picture.rect(), kBlack);
    Renderer(display().systemLayer()).paint(painter, picture.rect());
    painter.end();
    return picture;
}

QImage blurred(const QImage& picture, double sigma) {
    if (picture.isNull() || sigma <= 0) return picture;

    // Sigma 10 shrinks the picture to a fifth and leaves sigma 2 for the kernel; a sigma of 2 or
    // less shrinks nothing.
    const double shrink = std::max(1.0, sigma / kWorkingSigma);
    // A thin picture could shrink to zero pixels, so each side keeps at least one.
    const QImage small =
        picture.convertToFormat(QImage::Format_ARGB32_Premultiplied)
            .scaled((picture.size() / shrink).expandedTo({1, 1}), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const auto kernel = gaussianKernel(sigma / shrink);
    // The second pass blurs the former columns and turns the picture upright again.
    return blurRowsAndTranspose(blurRowsAndTranspose(small, kernel), kernel)
        .scaled(picture.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace tollundra
