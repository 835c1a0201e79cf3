// What lies behind a screen or a modal panel.
#pragma once

#include "platform/display/group.h"
#include "platform/display/image.h"

namespace tollundra::creator {

// A screen-sized picture, not blurred for all its name: the app's background, or the current section's own once that
// has been downloaded.
Group& makeBlurryBg(Group& parent);
Group& makeBlurryBg(Group& parent, const File& picture);

// A blurred still of `group`, lying where the group lies on the screen. `sigma` is in device pixels.
Image& blurGroup(Group& parent, const DisplayObject& group, double sigma = 10);

}  // namespace tollundra::creator
