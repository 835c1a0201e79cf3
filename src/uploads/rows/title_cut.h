// How titles and names are shortened to fit a row.
#pragma once

#include <cmath>

#include "core/globals.h"
#include "core/text/cuts.h"

namespace tollundra::uploads {

// A text of `limit` characters or more becomes its first `limit` - 1 and "...".
inline QString cutTitle(const QString& text, int limit) { return cutToCharacters(text, limit - 1, "..."); }

// A limit meant for a screen 320 wide, on this one.
inline int scaledLimit(double limit) { return static_cast<int>(std::floor(limit * globals().scaleFrom320)); }

// The room beside a thumbnail grows faster than the screen does.
inline int rowTitleLimit() { return scaledLimit(21 * globals().scaleFrom320); }

}  // namespace tollundra::uploads
