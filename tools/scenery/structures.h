// Builds a picture's feature in the middle of the world.
#pragma once

#include "scenery/terrain.h"

namespace tollundra::scenery {

void buildFeature(World& world, const Land& land);

}  // namespace tollundra::scenery
