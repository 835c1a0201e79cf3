// Draws a world from above and aside, nearest blocks last.
#pragma once

#include "scenery/sky.h"
#include "scenery/world.h"

namespace tollundra::scenery {

struct Camera {
    /// Half a block's width in pixels; even, so that faces meet without gaps.
    int unit;
    /// Where the world's middle, at sea level, lies in the picture.
    QPoint centre;
    /// How many rows behind the middle the land has faded into haze.
    int horizon;
};

void paintWorld(QImage& picture, const World& world, const Sky& sky, const Camera& camera);

}  // namespace tollundra::scenery
