// The modal colour picker: a square of saturation and brightness, a bar of hues, and a swatch.
#pragma once

#include "platform/display/color.h"
#include "platform/lifetime.h"

namespace tollundra {

namespace colorpicker {

// Opens the picker over the whole screen. A tap outside its panel or on the swatch closes it and reports the colour:
// exactly the given one when nothing was touched. Alpha always comes back as it went in.
void show(Callback<void(QColor)> onPicked, QColor color = QColor(255, 0, 0));

}  // namespace colorpicker

}  // namespace tollundra
