#include "platform/display/leaf.h"

#include <cmath>

namespace tollundra {
namespace {

// Rounds halves the same way on both sides of zero, so that a rectangle keeps its size wherever it lies.
int nearestPixel(double value) { return static_cast<int>(std::floor(std::clamp(value, -1e8, 1e8) + 0.5 + 1e-6)); }

}  // namespace

void Leaf::setBlend(Blend blend) {
    if (std::exchange(blend_, blend) != blend) lookChanged();
}

void Leaf::resize(QSizeF size) {
    if (std::exchange(size_, size) != size) sizeChanged();
}

QRect snapToPixels(const QRectF& rect) {
    if (rect.isEmpty()) return {};
    const int left = nearestPixel(rect.left());
    const int top = nearestPixel(rect.top());
    return {left, top, std::max(1, nearestPixel(rect.right()) - left), std::max(1, nearestPixel(rect.bottom()) - top)};
}

}  // namespace tollundra
