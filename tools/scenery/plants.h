// Trees, and whatever else grows out of the ground.
#pragma once

#include "scenery/dice.h"
#include "scenery/world.h"

namespace tollundra::scenery {

enum class Plant { Oak, Birch, Maple, Cherry, Willow, Giant, Pine, SnowyPine, Palm, Saguaro, Toadstool, Spire };

void grow(World& world, Cell ground, Plant plant, Dice& dice);

}  // namespace tollundra::scenery
