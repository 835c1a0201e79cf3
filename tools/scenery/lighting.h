// How much light reaches each place of a world: sun, shadows and the glow of lamps.
#pragma once

#include "scenery/sky.h"
#include "scenery/world.h"

namespace tollundra::scenery {

class Lighting {
public:
    Lighting(const World& world, const Sky& sky);

    /// The light in one cell, on a face that catches `sunShare` of the sun. Solid cells are dim, which darkens corners.
    Tone at(Cell cell, float sunShare) const;

private:
    void spreadGlow(Cell lamp, float strength);

    const World& world_;
    Sky sky_;
    std::vector<int> shadowHeights_;
    std::vector<float> glow_;
};

}  // namespace tollundra::scenery
