#include "core/globals.h"

#include <cmath>

#include "core/core.h"

namespace tollundra {

// scaleFrom320 must stay declared before the sizes that use it. A width of 375 gives a banner 58
// high.
Globals::Globals(double screenWidth)
    : scaleFrom320(screenWidth / 320),
      headerMaxWidth(screenWidth - 150),
      slideViewSize(screenWidth, std::floor(232 * scaleFrom320)),
      bannerHeight(std::floor(50 * scaleFrom320)) {}

Globals& globals() { return Core::current().globals; }

}  // namespace tollundra
