#include "artwork/contrast.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tollundra::artwork {
namespace {

/// Fewer solid pixels than this are too small a caption to judge.
constexpr std::size_t kFewestPixels = 24;
/// The share of a caption that may fall short, where a ground such as a scene changes under it.
constexpr double kShareAllowedWeaker = .1;

/// `top` is premultiplied, and `bottom` opaque.
QRgb over(QRgb top, QRgb bottom) {
    const double rest = 1 - qAlpha(top) / 255.0;
    const auto channel = [&](int (*part)(QRgb)) { return qRound(part(top) + part(bottom) * rest); };
    return qRgb(channel(qRed), channel(qGreen), channel(qBlue));
}

double luminance(QRgb color) {
    const auto linear = [](int channel) {
        const double value = channel / 255.0;
        return value <= .04045 ? value / 12.92 : std::pow((value + .055) / 1.055, 2.4);
    };
    return .2126 * linear(qRed(color)) + .7152 * linear(qGreen(color)) + .0722 * linear(qBlue(color));
}

/// From 1 to 21, as the usual guidelines for legible text measure it.
double contrast(QRgb first, QRgb second) {
    const double a = luminance(first);
    const double b = luminance(second);
    return (std::max(a, b) + .05) / (std::min(a, b) + .05);
}

}  // namespace

std::optional<double> contrastOfLettering(const QImage& ground, const QImage& lettering) {
    const auto pixels = [](const QImage& image, int y) {
        return reinterpret_cast<const QRgb*>(image.constScanLine(y));
    };
    int solid = 0;
    for (int y = 0; y < lettering.height(); ++y) {
        for (int x = 0; x < lettering.width(); ++x) solid = std::max(solid, qAlpha(pixels(lettering, y)[x]));
    }
    // Lettering that is not drawn at all, such as one whose colour is none, asks nothing of its ground.
    if (solid == 0) return std::nullopt;
    std::vector<double> contrasts;
    for (int y = 0; y < lettering.height(); ++y) {
        const QRgb* letters = pixels(lettering, y);
        const QRgb* grounds = pixels(ground, y);
        for (int x = 0; x < lettering.width(); ++x) {
            // The middle of a stroke is as opaque as the lettering gets; its edges blend with the ground.
            if (qAlpha(letters[x]) < solid || qAlpha(grounds[x]) < 255) continue;
            contrasts.push_back(contrast(over(letters[x], grounds[x]), grounds[x]));
        }
    }
    if (contrasts.size() < kFewestPixels) return std::nullopt;
    const auto weak = contrasts.begin() + static_cast<std::ptrdiff_t>(kShareAllowedWeaker * contrasts.size());
    std::ranges::nth_element(contrasts, weak);
    return *weak;
}

}  // namespace tollundra::artwork
