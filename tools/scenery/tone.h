// A colour to calculate with: components from 0 to 1, and beyond while light is added up.
#pragma once

#include <QRgb>
#include <algorithm>

namespace tollundra::scenery {

struct Tone {
    float r = 0;
    float g = 0;
    float b = 0;

    // Drops the alpha; rgb() returns an opaque colour.
    static constexpr Tone of(QRgb rgb) { return {qRed(rgb) / 255.F, qGreen(rgb) / 255.F, qBlue(rgb) / 255.F}; }

    constexpr Tone operator+(Tone other) const { return {r + other.r, g + other.g, b + other.b}; }
    constexpr Tone operator*(Tone other) const { return {r * other.r, g * other.g, b * other.b}; }
    constexpr Tone operator*(float factor) const { return {r * factor, g * factor, b * factor}; }
    // A share of 0 gives this tone, 1 the other; the share isn't clamped.
    constexpr Tone towards(Tone other, float share) const { return *this * (1 - share) + other * share; }

    constexpr QRgb rgb() const {
        // Clamps first, because qRgb keeps only the low 8 bits: 1.2 would become 306 and wrap
        // round to 50. The cast truncates, so .5 gives 127.
        const auto byte = [](float value) { return static_cast<int>(std::clamp(value, 0.F, 1.F) * 255); };
        return qRgb(byte(r), byte(g), byte(b));
    }
};

}  // namespace tollundra::scenery
