// The colours that the avatar editor offers.
#pragma once

#include <QColor>
#include <vector>

namespace tollundra::avatar {

// Greys from white, bright hues, then runs from a pale tone to a deep one.
std::vector<QColor> colors();

}  // namespace tollundra::avatar
