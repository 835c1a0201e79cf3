// Colours that the native controls share.
#pragma once

#include <QColor>

namespace tollundra {

inline constexpr QColor kSystemBlue{10, 122, 255};

}  // namespace tollundra
