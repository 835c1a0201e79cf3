// The kinds of block, and what their faces look like.
#pragma once

#include <cstdint>

#include "scenery/tone.h"

namespace tollundra::scenery {

// clang-format off
enum class Block : std::uint8_t {
    Air, Grass, LushGrass, Moss, Mycelium, Flowers, Snow, Dirt, Path, Sand, RedSand, Clay, PaleClay, Stone, Basalt,
    GoldOre, GemOre, Water, Ice, Lava, Log, BirchLog, Leaves, PineLeaves, JungleLeaves, AutumnLeaves, Petals, Cactus,
    RedCap, Planks, Masonry, Sandstone, Plaster, RedTiles, BlueTiles, Thatch, Cloth, RedCloth, Window, Lamp, Door,
    Wheat, Gold,
};
// clang-format on

/// A face is a square of this many texels each way.
inline constexpr int kTexels = 6;

bool glows(Block block);

/// The unlit colour at column `u` and row `v` (from the top) of a face. `seed` tells one block from the next.
Tone texel(Block block, bool top, int u, int v, std::uint32_t seed);

}  // namespace tollundra::scenery
