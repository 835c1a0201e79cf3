/*
 * Fills a world with ground, liquid and plants derived from the seed, biome and feature of a Land.
 * raiseTerrain takes one height per column, then stacks rock, a surface block and liquid up to sea
 * level. plant reads that ground back from the world, so it has to run second. Heights are
 * relative to the sea until groundHeight turns them into a z.
 */
#include "scenery/terrain.h"

#include "scenery/dice.h"
#include "scenery/plants.h"

namespace tollundra::scenery {
namespace {

constexpr int kSea = World::kSeaLevel;
constexpr int kTreeLine = kSea + 7;

// The rows in climateOf fill these fields by position, so their order here must match.
struct Climate {
    Block surface;
    Block rock;
    Block shore;
    Block liquid;
    float lift;    // of the average ground above the sea
    float relief;  // of the hills
    float peaks;   // of the range on the horizon
    int plantsPerMille;
    Plant common;
    Plant rare;
};

constexpr Climate climateOf(Biome biome) {
    using enum Block;
    using enum Plant;
    switch (biome) {
        case Biome::Plains: return {Grass, Stone, Sand, Water, 2.5, 6, 6, 14, Oak, Birch};
        case Biome::Forest: return {Grass, Stone, Sand, Water, 3, 8, 6, 42, Oak, Maple};
        case Biome::Desert: return {Sand, Sandstone, LushGrass, Water, 3, 7, 6, 12, Saguaro, Palm};
        case Biome::Snow: return {Snow, Stone, Snow, Ice, 3, 9, 11, 20, SnowyPine, Pine};
        case Biome::Jungle: return {LushGrass, Stone, Sand, Water, 3, 10, 6, 36, Giant, Palm};
        case Biome::Swamp: return {Moss, Dirt, Moss, Water, .8, 5, 3, 17, Willow, Toadstool};
        case Biome::Mesa: return {RedSand, Clay, RedSand, Water, 3, 10, 9, 7, Saguaro, Saguaro};
        case Biome::Islands: return {LushGrass, Stone, Sand, Water, -1, 13, 0, 22, Palm, Oak};
        case Biome::Mountains: return {Grass, Stone, Stone, Water, 4, 12, 15, 16, Pine, Pine};
        case Biome::Mushroom: return {Mycelium, Stone, Mycelium, Water, 2, 9, 4, 11, Toadstool, Toadstool};
        case Biome::Blossom: return {Grass, Stone, Sand, Water, 3, 8, 10, 15, Cherry, Birch};
        case Biome::Volcanic: return {Basalt, Basalt, Basalt, Lava, 3, 10, 11, 5, Spire, Spire};
    }
    return {};
}

// A radius of 0 means there is no site: groundHeight then levels nothing and plant keeps no
// clearing.
float siteRadius(Feature feature) {
    switch (feature) {
        case Feature::None: return 0;
        case Feature::Village: return 15;
        case Feature::Castle:
        case Feature::Temple:
        case Feature::Ship: return 12;
        case Feature::Lake: return 10;
        case Feature::Lighthouse: return 5;
        default: return 8;
    }
}

float wildHeight(const Land& land, const Climate& climate, int x, int y) {
    const float hills = noise(land.seed, x, y, 14) * .72F + noise(land.seed + 1, x, y, 6) * .28F - .5F;
    const float distance = ramp(land.horizon * .1F, land.horizon * .85F, -(x + y));
    const float range = distance * ramp(.2F, .9F, noise(land.seed + 2, x, y, 9)) * climate.peaks;
    float height = climate.lift + hills * climate.relief + range;
    // Turns slopes into terraces: a height of 6 becomes 3 + 6 = 9, and one of 10 becomes 3 + 6 + 3
    // = 12.
    if (land.biome == Biome::Mesa) height = std::min(height, 3.F) + 6 * ramp(4, 5, height) + 3 * ramp(8, 9, height);
    if (land.biome == Biome::Islands) return height + 5 * ramp(13, 3, std::hypot(x, y));

    // The parity of the seed picks the axis the river crosses; adding the site's radius to its
    // course moves it away from the feature.
    const float across = land.seed % 2 == 0 ? x : y;
    const float course = 13 * (noise(land.seed + 3, x, y, 17) - .5F) + siteRadius(land.feature) + 4;
    return std::lerp(height, -2.5F, ramp(6, .5F, std::abs(across - course)));
}

int groundHeight(const Land& land, const Climate& climate, int x, int y) {
    float height = wildHeight(land, climate, x, y);
    const float raggedness = land.feature == Feature::Lake ? 10 : 3;
    // Noise bends the distance so that the site's edge is no perfect circle, and a lake's shore
    // strays furthest.
    const float away = std::hypot(x, y) + raggedness * (noise(land.seed + 4, x, y, 6) - .5F);
    const float radius = siteRadius(land.feature);
    const bool afloat = land.feature == Feature::Lake || land.feature == Feature::Ship;
    // Sinks the ground towards the viewer below the sea. This comes before the levelling, so that
    // a lighthouse still gets its site at kSiteLevel.
    if (land.feature == Feature::Lighthouse || land.feature == Feature::Ship)
        height = std::lerp(height, std::min(height - 5, -2.F), ramp(-24, -6, x + y));
    // Without the test, a radius of 0 would still level a patch in the middle.
    if (radius > 0) height = std::lerp(height, afloat ? -4 : kSiteLevel - kSea, ramp(radius + 6, radius, away));
    // Added after the levelling, which would otherwise flatten the part of the mound that overlaps
    // the site.
    if (land.feature == Feature::Cave)
        height += 10 * ramp(13, 5, std::hypot(x + 6, y + 6) + 2 * grain(7, x / 2, y / 2));
    // At least 1 keeps a block of rock under the surface; at most 32 leaves 11 free layers above
    // the ground.
    return std::clamp<int>(std::lround(kSea + height), 1, World::kHeight - 12);
}

Block surfaceAt(const Land& land, const Climate& climate, Cell cell) {
    const float patch = noise(land.seed + 5, cell.x, cell.y, 5);
    if (cell.z <= kSea) return climate.shore;
    if (climate.surface != Block::Grass) return climate.surface;
    // Snow must be tested before stone, whose lower limit would also catch these cells. With a
    // patch of .5, grass ends at z 17, stone covers 18 to 21 and snow starts at 22.
    if (cell.z + 2 * patch > kSea + 14) return Block::Snow;
    if (cell.z + 3 * patch > kSea + 11) return Block::Stone;
    return patch > .6F && grain(land.seed, cell.x, cell.y) < .4F ? Block::Flowers : Block::Grass;
}

Block rockAt(const Land& land, const Climate& climate, Cell cell) {
    if (climate.rock == Block::Clay) return cell.z % 4 == 1 ? Block::PaleClay : Block::Clay;
    if (land.feature != Feature::Cave) return climate.rock;
    // Adding z to the seed gives each layer its own draw, so an ore doesn't run the full height of
    // a column.
    const float vein = grain(land.seed + cell.z, cell.x, cell.y);
    return vein < .06F ? Block::GemOre : vein < .13F ? Block::GoldOre : climate.rock;
}

}  // namespace

void raiseTerrain(World& world, const Land& land) {
    const Climate climate = climateOf(land.biome);
    World::eachColumn([&](int x, int y) {
        if (x + y < -land.horizon) return;
        const Cell top{x, y, groundHeight(land, climate, x, y)};
        for (int z = 0; z < top.z; ++z) world.set({x, y, z}, rockAt(land, climate, {x, y, z}));
        world.set(top, surfaceAt(land, climate, top));
        // Does nothing where the ground reaches the sea, as the low corner is then above the high
        // one; ground at z 5 gets liquid from 6 to 8.
        world.fill({x, y, top.z + 1}, {x, y, kSea}, climate.liquid);
    });
}

void plant(World& world, const Land& land) {
    const Climate climate = climateOf(land.biome);
    const float clearing = siteRadius(land.feature);
    Dice dice(land.seed);
    World::eachColumn([&](int x, int y) {
        // Plants per thousand columns: 42 with a noise of .5 gives 42, so rolls from 0 to 41 pass.
        const float density = climate.plantsPerMille * 2.F * noise(land.seed + 6, x, y, 9);
        if (dice.between(0, 999) >= density) return;
        // The second circle stretches the clearing towards the viewer. For a village, (12, 12) is
        // 17 from the middle but 8.5 from (6, 6), so it stays bare.
        if (clearing > 0 && std::min(std::hypot(x, y), std::hypot(x - 6, y - 6)) < clearing + 1) return;
        const Cell ground = world.top(x, y);
        // Also turns away columns topped by liquid or flowers, and empty ones beyond the horizon,
        // where top gives z -1 and at gives Air.
        if (world.at(ground) != climate.surface || ground.z > kTreeLine) return;
        grow(world, ground, dice.chance(75) ? climate.common : climate.rare, dice);
    });
}

}  // namespace tollundra::scenery
