// Colours are QColors with components from 0 to 255, alpha included.
#pragma once

#include <QColor>

namespace tollundra {

constexpr QColor gray(int level, int alpha = 255) { return {level, level, level, alpha}; }
constexpr QColor white(int alpha) { return gray(255, alpha); }
constexpr QColor black(int alpha) { return gray(0, alpha); }

inline constexpr QColor kWhite = white(255);
inline constexpr QColor kBlack = black(255);
inline constexpr QColor kTransparent = black(0);

}  // namespace tollundra
