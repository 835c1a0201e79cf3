// A web page laid over the screen, under a toolbar whose back button takes it away again.
#pragma once

#include <QString>

namespace tollundra {

enum class OverlayEntrance { FromRight, FromBottom };

// The screen below stays as it is. The overlay also goes with the next screen change.
void showWebOverlay(const QString& title, const QString& address,
                    OverlayEntrance entrance = OverlayEntrance::FromRight);

}  // namespace tollundra
