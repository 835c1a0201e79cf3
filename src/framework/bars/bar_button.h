// The look that the sub-menu's buttons share.
#pragma once

#include "core/globals.h"
#include "framework/widgets/button.h"

namespace tollundra {

inline constexpr double kBarButtonWidth = 40;
inline constexpr double kBarButtonHeight = 31.5;  // Leaves the bar's bottom line free.

// A rectangle in the section's colour that lightens while it is pressed.
inline ButtonOptions barButton(Callback<void()> onRelease) {
    const QColor base = globals().UIDefaultColor;
    const auto lighter = [](int component) { return std::min(component + 20, 255); };
    return {
        .width = kBarButtonWidth,
        .height = kBarButtonHeight,
        .restColor = base,
        .overColor = QColor(lighter(base.red()), lighter(base.green()), lighter(base.blue()), lighter(base.alpha())),
        .onRelease = std::move(onRelease)};
}

}  // namespace tollundra
