/*
 * Works out light in two steps: the constructor scans each column once and fills two tables, and
 * `at` then only reads them. One table holds the lowest sunlit height of a column, the other the
 * summed glow of a cell. Blocks changed afterwards reach neither table, so the world must be
 * finished first, and it must outlive this object.
 */
#include "scenery/lighting.h"

#include <cmath>

namespace tollundra::scenery {
namespace {

constexpr Tone kLampLight{1, .62F, .22F};
constexpr int kGlowReach = 4;

int indexOf(Cell cell) { return World::columnOf(cell) * World::kHeight + cell.z; }

}  // namespace

Lighting::Lighting(const World& world, const Sky& sky)
    : world_(world), sky_(sky), shadowHeights_(World::kColumns), glow_(World::kColumns * World::kHeight) {
    World::eachColumn([&](int x, int y) {
        const int top = world.top(x, y).z;
        // The sun stands towards -x, half-way up the sky.
        const int cast = x > -World::kReach ? shadowHeights_[World::columnOf({x - 1, y})] - 1 : 0;
        // The lowest sunlit z. Column x - 1 must be done before x, as its shadow sinks by one per
        // column: a top at 10 gives 11 here and 10 next door, where a top at 5 leaves 6 to 9 dark.
        shadowHeights_[World::columnOf({x, y})] = std::max(top + 1, cast);
        for (int z = top; z >= 0; --z) {
            const Block block = world.at({x, y, z});
            if (!glows(block)) continue;
            spreadGlow({x, y, z}, block == Block::Lamp ? 1 : block == Block::Window ? .3F : .12F);
            // Stops at the uppermost lava, so that a deep pool does not add its glow once per
            // layer.
            if (block == Block::Lava) break;
        }
    });
}

void Lighting::spreadGlow(Cell lamp, float strength) {
    for (int x = -kGlowReach; x <= kGlowReach; ++x) {
        for (int y = -kGlowReach; y <= kGlowReach; ++y) {
            for (int z = -kGlowReach; z <= kGlowReach; ++z) {
                const Cell cell = lamp + Cell{x, y, z};
                // Falls from 1 at the source to .2 four blocks along an axis. The cube's corners
                // come out negative and get nothing.
                const float falloff = 1 - std::sqrt(static_cast<float>(x * x + y * y + z * z)) / (kGlowReach + 1);
                if (falloff > 0 && World::holds(cell)) glow_[indexOf(cell)] += strength * falloff;
            }
        }
    }
}

Tone Lighting::at(Cell cell, float sunShare) const {
    if (!World::holds(cell)) return sky_.ambient;
    if (world_.at(cell) != Block::Air) return sky_.ambient * .55F;
    const bool sunny = cell.z >= shadowHeights_[World::columnOf(cell)];
    return sky_.ambient + sky_.sunlight * (sunny ? sunShare : 0) +
           kLampLight * (std::min(glow_[indexOf(cell)], 1.F) * sky_.lampStrength);
}

}  // namespace tollundra::scenery
