// The spinner over the whole screen that swallows input while the app is busy. Alerts stay usable above it.
#pragma once

#include "platform/native/hold.h"

namespace tollundra {

// Shows until every hold on it has ended.
Hold showActivityIndicator();
bool isActivityIndicatorShown();

}  // namespace tollundra
