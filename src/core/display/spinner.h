// The loading spinner.
#pragma once

#include "platform/display/group.h"
#include "platform/display/image.h"

namespace tollundra {

struct SpinnerOptions {
    double scale = 1;
    bool dark = false;  // for light grounds
};

namespace creator {

// 25 x 25 before scaling, centred on (x, y) and already turning.
Sprite& makeSprite(Group& parent, double x, double y, SpinnerOptions options = {});

}  // namespace creator
}  // namespace tollundra
