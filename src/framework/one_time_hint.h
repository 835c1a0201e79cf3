// A picture that explains a control the first time it is met. The first touch anywhere dismisses it for good.
#pragma once

#include "core/transitions.h"
#include "platform/display/group.h"

namespace tollundra {

struct Hint {
    QString name;  // Its entry in the app data's `tutorials`.
    QString image;
    QRectF area;
    Millis fadeIn = 0ms;
    Millis fadeOut = 400ms;
    Ease fadeOutEase = Ease::Linear;
    BlockTouch whileFading = BlockTouch::Yes;
    bool waitsForTouchEnd = false;
};

// Lays the hint over `parent`, unless it has been dismissed before or lies there already.
void offerHint(Group& parent, Hint hint);

}  // namespace tollundra
