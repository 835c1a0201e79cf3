/*
 * Blurs by averaging each row several times, turning the picture a quarter, doing the same to the
 * former columns and turning it back.
 */
#include "artwork/blur.h"

#include <QTransform>
#include <algorithm>
#include <vector>

namespace tollundra::artwork {
namespace {

constexpr int kChannels = 4;
// One pass has a variance of radius * (radius + 1) / 3, so three add up to roughly the radius
// squared: 20 for a radius of 4.
constexpr int kPasses = 3;

void averageRows(QImage& image, int radius) {
    const int width = image.width();
    for (int y = 0; y < image.height(); ++y) {
        uchar* row = image.scanLine(y);
        // The averages overwrite the row while the sliding window still needs the old pixels,
        // hence the copy.
        const std::vector<uchar> source(row, row + image.bytesPerLine());
        for (int channel = 0; channel < kChannels; ++channel) {
            const auto at = [&](int x) { return source[std::clamp(x, 0, width - 1) * kChannels + channel]; };
            int sum = 0;
            for (int x = -radius; x <= radius; ++x) sum += at(x);
            for (int x = 0; x < width; ++x) {
                row[x * kChannels + channel] = (sum + radius) / (2 * radius + 1);
                sum += at(x + radius + 1) - at(x - radius);
            }
        }
    }
}

}  // namespace

QImage blurred(QImage image, int radius) {
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    for (const int turn : {90, -90}) {
        for (int pass = 0; pass < kPasses; ++pass) averageRows(image, radius);
        image = image.transformed(QTransform().rotate(turn));
    }
    return image;
}

}  // namespace tollundra::artwork
