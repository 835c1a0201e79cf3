// The app's five type faces, at a size in content units.
#pragma once

class QFont;

namespace tollundra {

struct Font {
    enum class Face { Regular, Bold, Light, Italic, LightItalic };

    Face face = Face::Regular;
    double size = 14;

    static constexpr Font regular(double size) { return {Face::Regular, size}; }
    static constexpr Font bold(double size) { return {Face::Bold, size}; }
    static constexpr Font light(double size) { return {Face::Light, size}; }
    static constexpr Font italic(double size) { return {Face::Italic, size}; }
    static constexpr Font lightItalic(double size) { return {Face::LightItalic, size}; }

    // Qt's font for drawing at `scale` pixels a unit.
    QFont toQFont(double scale = 1) const;

    bool operator==(const Font&) const = default;
};

}  // namespace tollundra
