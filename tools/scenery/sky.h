// The sky behind a landscape, and the light that it gives.
#pragma once

#include "scenery/scenery.h"
#include "scenery/tone.h"

namespace tollundra::scenery {

struct Sky {
    Tone zenith;
    Tone haze;
    Tone cloud;
    Tone sunlight;
    Tone ambient;
    float lampStrength;
    bool starry = false;
};

Sky skyOf(Daylight daylight);

/// Fills the whole picture. `horizon` is the row at which the land ends.
void paintSky(QImage& picture, const Sky& sky, int horizon, std::uint32_t seed);

}  // namespace tollundra::scenery
