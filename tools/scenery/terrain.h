// Shapes the land of a biome and plants it.
#pragma once

#include "scenery/scenery.h"
#include "scenery/world.h"

namespace tollundra::scenery {

/// The height of the levelled ground on which a feature is built.
inline constexpr int kSiteLevel = World::kSeaLevel + 2;

struct Land {
    std::uint32_t seed;
    Biome biome;
    Feature feature;
    /// The land ends where x + y falls below minus this, and the sky shows.
    int horizon;
};

void raiseTerrain(World& world, const Land& land);

/// Leaves the feature, and the view of it, clear.
void plant(World& world, const Land& land);

}  // namespace tollundra::scenery
