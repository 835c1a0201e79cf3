// The strip with the time over the top of the app, which shows through it.
#pragma once

#include "platform/native/hold.h"

namespace tollundra {

inline constexpr double kStatusBarHeight = 20;

// The bar comes back when every hold has ended.
Hold hideStatusBar();
bool isStatusBarShown();

}  // namespace tollundra
