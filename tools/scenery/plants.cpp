/*
 * Grows one plant on a ground block, which itself stays below the trunk. `grow` throws the dice
 * for height and variety, and most plants then go through `tree`: a straight trunk with a crown
 * stacked on top of it. Palms and pines have shapes of their own but share the same trunk.
 */
#include "scenery/plants.h"

namespace tollundra::scenery {
namespace {

constexpr Cell kUp{0, 0, 1};

/// Returns the trunk's highest block.
Cell trunk(World& world, Cell ground, int height, Block block) {
    world.fill(ground + kUp, ground + kUp * height, block);
    return ground + kUp * height;
}

// Takes one radius per layer, from the bottom up; 0 stands for a single block. `base` is a copy,
// so the caller's cell does not move.
void crown(World& world, Cell base, std::initializer_list<int> radii, Block block) {
    for (const int radius : radii) {
        world.layer(base, radius, block, true);
        ++base.z;
    }
}

void palm(World& world, Cell ground, int height) {
    const Cell top = trunk(world, ground, height, Block::Log) + kUp;
    world.set(top, Block::JungleLeaves);
    for (const Cell way : {Cell{1, 0}, Cell{-1, 0}, Cell{0, 1}, Cell{0, -1}}) {
        // Each frond runs out two blocks level with the top, and its third block hangs one lower.
        for (const Cell leaf : {way, way * 2, way * 3 + kUp * -1}) world.set(top + leaf, Block::JungleLeaves);
    }
}

void pine(World& world, Cell ground, int height, Block cover) {
    const Cell base = trunk(world, ground, height, Block::Log) + kUp;
    crown(world, base, {2, 1, 2, 1, 1, 0}, Block::PineLeaves);
    // Replaces the third crown layer, of radius 2, and the tip, so the offsets 2 and 5 must follow
    // the list of radii above. A cover of PineLeaves changes nothing.
    world.layer(base + kUp * 2, 2, cover, true);
    world.set(base + kUp * 5, cover);
}

}  // namespace

void grow(World& world, Cell ground, Plant plant, Dice& dice) {
    using enum Block;
    // Adds to the height given below: a Giant rolls 3 to 7 and ends up with a trunk of 4 to 8.
    const int extra = dice.between(0, 1);
    const auto tree = [&](Block wood, int height, std::initializer_list<int> radii, Block leaves) {
        crown(world, trunk(world, ground, height + extra, wood) + kUp, radii, leaves);
    };
    switch (plant) {
        case Plant::Oak: return tree(Log, 3, {2, 2, 1}, Leaves);
        case Plant::Birch: return tree(BirchLog, 3, {1, 2, 1, 0}, Leaves);
        case Plant::Maple: return tree(BirchLog, 3, {2, 2, 1}, AutumnLeaves);
        case Plant::Cherry: return tree(Log, 4, {3, 2, 1}, Petals);
        case Plant::Willow: return tree(Log, 4, {3, 2}, PineLeaves);
        case Plant::Giant: return tree(Log, dice.between(3, 7), {3, 2}, dice.pick({JungleLeaves, Leaves}));
        case Plant::Toadstool: return tree(Plaster, 4, {2 + extra, 2}, dice.pick({RedCap, RedCap, PaleClay}));
        case Plant::Saguaro: return tree(Cactus, 1, {0}, Cactus);
        case Plant::Spire: return tree(Basalt, 3, {0}, Lamp);
        case Plant::Pine: return pine(world, ground, 1 + extra, PineLeaves);
        case Plant::SnowyPine: return pine(world, ground, 1 + extra, Snow);
        case Plant::Palm: return palm(world, ground, 4 + extra);
    }
}

}  // namespace tollundra::scenery
