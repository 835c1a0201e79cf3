/*
 * Places the feature in the middle of a world that already has its ground. `buildFeature` makes
 * one `Builder`, which throws for its materials on construction, and calls one method for the
 * chosen feature. The methods compose boxes, layers and smaller parts, all shifted to the site by
 * `fill` and `layer`. Later blocks replace earlier ones, so solids come first, and openings,
 * windows and doors are cut into them afterwards.
 */
#include "scenery/structures.h"

#include <array>

#include "scenery/dice.h"

namespace tollundra::scenery {
namespace {

using enum Block;

/// Builds with z counted from the first free layer above the site.
class Builder {
public:
    Builder(World& world, const Land& land)
        : world_(world), dice_(land.seed + 1), arid_(land.biome == Biome::Desert || land.biome == Biome::Mesa) {}

    // `length` and `width` are counted from the centre: 4 and 3 give a house of 9 by 7 blocks. The
    // walls are one solid box, and windows and doors only replace blocks on its surface.
    void house(int x, int y, int length, int width, int height) {
        const Block wall = arid_ ? Sandstone : dice_.pick({Plaster, Plaster, Planks});
        // The builder's own roof is listed twice, so that houses of one village tend to match.
        const Block roof = dice_.pick({RedTiles, roof_, roof_});
        // Half the houses stand at a right angle to the rest.
        const bool turned = dice_.chance(50);
        const auto part = [&](Cell low, Cell high, Block block) {
            // Swapping x and y mirrors the part about the diagonal. It happens before the centre
            // is added, so the house turns on the spot.
            for (Cell* corner : {&low, &high}) {
                if (turned) std::swap(corner->x, corner->y);
            }
            fill(low + Cell{x, y}, high + Cell{x, y}, block);
        };
        // Three layers of foundation reach down to close gaps over uneven ground.
        part({-length, -width, -3}, {length, width, -1}, stone_);
        part({-length, -width, 0}, {length, width, height}, wall);
        for (const int a : {-length, length})
            for (const int b : {-width, width}) part({a, b, 0}, {a, b, height}, Log);
        // Rows start at 1 and repeat every 3: a height of 4 has one row, a height of 6 has rows at
        // 1 and 4. Only the sides towards +x and +y get windows.
        for (int z = 1; z < height; z += 3) {
            for (int a = 1 - length; a < length; a += 2) part({a, width, z}, {a, width, z}, Window);
            for (int b = 1 - width; b < width; b += 2) part({length, b, z}, {length, b, z}, Window);
        }
        // Must follow the windows: with a width of 3 they fall on -2, 0 and 2, and the door
        // replaces the middle one at z = 1.
        part({length, 0, 0}, {length, 0, 1}, Door);
        for (int step = 0; step <= width + 1; ++step) {
            // Starts one block wider than the walls for the eaves and narrows to the ridge. A
            // width of 2 gives 3, 2, 1, 0.
            const int half = width + 1 - step;
            part({-length, -half, height + step}, {length, half, height + step}, roof);
            // Sets the gable back into wall, leaving a rim of roof along its slopes.
            part({length, 1 - half, height + step}, {length, half - 1, height + step}, wall);
        }
        // The ridge lies at height + width + 1, so the chimney stands one block above it.
        part({1 - length, 1, height}, {1 - length, 1, height + width + 2}, Masonry);
    }

    void homestead() {
        fill({0, 0, -1}, {11, 0, -1}, Path);
        house(-1, -2, dice_.between(4, 5), 3, dice_.pick({4, 6}));
        house(-3, 5, 2, 2, 3);
        field(6, 5);
        lantern(8, -2);
    }

    void village() {
        fill({-14, 0, -1}, {14, 1, -1}, Path);
        fill({0, -14, -1}, {1, 14, -1}, Path);
        const std::array<Cell, 7> plots{{{-4, -4}, {-4, 7}, {7, -4}, {-12, -3}, {-3, -12}, {-4, 15}, {15, -4}}};
        // Only the first five plots can hold the tower; the two at 15 never do.
        const std::size_t landmark = dice_.between(0, 4);
        for (std::size_t plot = 0; plot < plots.size(); ++plot) {
            // Shifts by at most one block, away from the street for plots at -4. A house there
            // reaches 3 blocks with its eaves, to -1, and the street begins at 0.
            const int x = plots[plot].x + dice_.between(-1, 0);
            const int y = plots[plot].y + dice_.between(-1, 0);
            if (plot == landmark) {
                tower(x, y, dice_.between(1, 2), dice_.between(6, 8));
            } else if (dice_.chance(80)) {
                house(x, y, dice_.between(2, 3), 2, dice_.pick({3, 3, 5}));
            } else {
                field(x, y);
            }
        }
        field(6, dice_.pick({6, 12}));
        if (dice_.chance(50)) house(13, 7, 2, 2, 3);
        lantern(2, 2);
        lantern(11, 2);
    }

    void castle() {
        const int reach = dice_.between(6, 7);
        battlement({0, 0, 3}, reach);
        // The battlement is solid, so the yard is carved out of it, down to a floor at z = 0. The
        // keep must come after this or it would be hollowed too.
        fill({1 - reach, 1 - reach, 1}, {reach - 2, reach - 2, 4}, Air);
        battlement({-2, -2, 7}, 3);
        // The keep spans -5 to 1, so these windows lie on its +x and +y faces, above the outer
        // wall.
        for (const int side : {-3, -1}) {
            fill({1, side, 5}, {1, side, 6}, Window);
            fill({side, 1, 5}, {side, 1, 6}, Window);
        }
        tower(-2, -2, 1, 10);
        for (const int x : {-reach, reach})
            for (const int y : {-reach, reach}) tower(x, y, 1, 6);
        fill({-1, reach, 0}, {1, reach, 2}, Door);
        fill({-1, reach + 1, -1}, {1, reach + 7, -1}, Path);
        lantern(-3, reach + 3);
        lantern(3, reach + 3);
    }

    void watchtower() {
        battlement({0, 0, 2}, 4);
        fill({0, 4, 0}, {0, 4, 1}, Door);
        tower(0, 0, 2, dice_.between(9, 11));
        tower(3, -3, 1, 6);
        lantern(2, 7);
    }

    void lighthouse() {
        const Block stripe = dice_.pick({RedCloth, RedCloth, BlueTiles});
        for (int z = -2; z < 11; ++z)
            layer({0, 0, z}, z < 2 ? 3 : 2, z < 2 ? Masonry : z / 2 % 2 ? Cloth : stripe, true);
        layer({0, 0, 11}, 3, Basalt, true);
        fill({-1, -1, 12}, {1, 1, 14}, Lamp);
        spire({0, 0, 15}, 1, stripe);
        fill({0, 3, 0}, {0, 3, 1}, Door);
        fill({5, 0, -2}, {13, 1, -2}, Planks);
    }

    void temple() {
        const int tiers = 4;
        const Block stairs = arid_ ? dice_.pick({Clay, BlueTiles, Plaster}) : dice_.pick({Moss, Plaster, Basalt});
        // Dividing and multiplying by 2 makes tiers two blocks high, with radii 9, 7, 5 and 3.
        // Layers below ground count as 0, or the foundation would spread to 11.
        for (int z = -2; z < tiers * 2; ++z) layer({0, 0, z}, 9 - std::max(z, 0) / 2 * 2, stone_);
        for (int z = 0; z < tiers * 2; ++z) {
            // Each layer is one block shorter than the one beneath, from 11 down to 4, which
            // leaves a step at every height.
            fill({-1, 0, z}, {1, 11 - z, z}, stairs);
            fill({0, -1, z}, {11 - z, 1, z}, stairs);
        }
        for (const int x : {-1, 1}) {
            for (const int y : {-1, 1}) {
                fill({2 * x, 2 * y, 8}, {2 * x, 2 * y, 10}, stone_);
                world_.set(kSite + Cell{9 * x, 9 * y, 2}, Lamp);
            }
        }
        fill({0, 0, 8}, {0, 0, 9}, Lamp);
        spire({0, 0, 11}, 2, dice_.pick({Gold, Gold, roof_}));
    }

    void windmill() {
        for (int z = -1; z < 11; ++z) layer({0, 0, z}, z < 4 ? 3 : 2, z < 4 ? stone_ : Plaster, true);
        spire({0, 0, 11}, 2, roof_);
        fill({3, 0, 0}, {3, 0, 1}, Door);
        fill({2, 0, 6}, {2, 0, 7}, Window);
        fill({0, 2, 9}, {0, 4, 9}, Log);
        fill({-6, 4, 9}, {6, 4, 9}, Log);
        fill({0, 4, 3}, {0, 4, 15}, Log);
        // The hub is at x = 0, z = 9. Each sail is the one before it turned by a quarter, so all
        // four trail on the same side of their arms.
        fill({2, 4, 10}, {6, 4, 11}, Cloth);
        fill({-6, 4, 7}, {-2, 4, 8}, Cloth);
        fill({-2, 4, 11}, {-1, 4, 15}, Cloth);
        fill({1, 4, 3}, {2, 4, 7}, Cloth);
        field(8, -2);
        field(7, 5);
    }

    void ship() {
        for (int x = -8; x <= 10; ++x) {
            // Tapers the bow: half the beam is 3 up to x = 5, then 2, 2, 1, 1 and 0 at x = 10.
            const int half = std::min(3, (11 - x) / 2);
            fill({x, -half, -2}, {x, half, 0}, Thatch);
            fill({x, 1 - half, 0}, {x, half - 1, 0}, Planks);
        }
        fill({-8, -3, 1}, {-6, 3, 2}, Planks);
        fill({-7, 3, 1}, {-7, 3, 1}, Window);
        fill({10, 0, 1}, {13, 0, 1}, Log);
        const Block stripe = dice_.pick({Cloth, RedCloth, BlueTiles});
        for (const auto& [x, height] : {std::pair{-3, 13}, std::pair{4, 11}}) {
            fill({x, 0, 0}, {x, 0, height + 1}, Log);
            fill({x - 2, 0, height + 1}, {x - 1, 0, height + 1}, RedCloth);
            for (int z = 4; z < height; ++z) {
                // The top three rows of a sail are narrower: at a height of 13, rows 4 to 9 reach
                // 4 blocks to each side, and 10 to 12 reach 3.
                const int half = z < height - 3 ? 4 : 3;
                fill({x + 1, -half, z}, {x + 1, half, z}, z % 3 == 0 ? stripe : Cloth);
            }
        }
    }

    void cave() {
        for (int x = -9; x <= 9; ++x) {
            for (int y = -9; y <= 9; ++y) {
                const float room = 54 - (x * x + y * y) - 8 * grain(1, x, y);
                // Outside the cave. It also keeps negative numbers from the square root, whose
                // result could not be turned into an int.
                if (room <= 0) continue;
                const int reach = std::sqrt(room);
                // A dome with a flat floor: where `room` is 29, `reach` is 5, and air runs from -3
                // to 6.
                fill({x, y, -std::min(reach, 3)}, {x, y, reach + 1}, Air);
                // The pool is centred on (-1, -1) and lies one layer below the deepest floor, so
                // its surface is open to the air.
                if (std::hypot(x + 1, y + 1) < 4) fill({x, y, -4}, {x, y, -4}, Lava);
            }
        }
        fill({-6, -2, -3}, {-6, -2, 3}, Lava);
        lantern(8, -2);
        lantern(-2, 8);
    }

private:
    // Makes z = -1 the site's own surface, where paths lie, and z = 0 the first layer above it.
    static constexpr Cell kSite{0, 0, kSiteLevel + 1};

    void fill(Cell low, Cell high, Block block) { world_.fill(kSite + low, kSite + high, block); }
    void layer(Cell centre, int radius, Block block, bool round = false) {
        world_.layer(kSite + centre, radius, block, round);
    }

    void spire(Cell base, int radius, Block block) {
        for (; radius >= 0; --radius, ++base.z) layer(base, radius, block);
        // Repeats the tip, so a radius of 2 gives four layers: 2, 1, 0 and 0.
        layer(base, 0, block);
    }

    void tower(int x, int y, int radius, int height) {
        fill({x - radius, y - radius, -3}, {x + radius, y + radius, height}, stone_);
        // Counts down from below the roof: a height of 10 has windows at 8, 5 and 2, a height of 6
        // only at 4.
        for (int z = height - 2; z > 1; z -= 3) {
            fill({x + radius, y, z}, {x + radius, y, z}, Window);
            fill({x, y + radius, z}, {x, y + radius, z}, Window);
        }
        spire({x, y, height + 1}, radius + 1, roof_);
    }

    /// A solid block from the ground up to `top`, with merlons around it.
    void battlement(Cell top, int radius) {
        fill({top.x - radius, top.y - radius, -3}, top + Cell{radius, radius}, stone_);
        // The span of 2 * radius is even, so steps of 2 end exactly on the far corner and every
        // corner gets a merlon.
        for (int along = -radius; along <= radius; along += 2) {
            for (const int edge : {-radius, radius}) {
                layer(top + Cell{along, edge, 1}, 0, stone_);
                layer(top + Cell{edge, along, 1}, 0, stone_);
            }
        }
    }

    void field(int x, int y) {
        fill({x - 3, y - 2, -2}, {x + 3, y + 2, -1}, Log);
        // Fills the inside of the log frame with crops, through which the next two lines cut a
        // furrow of water. The order matters, as all of them overlap.
        fill({x - 2, y - 1, -1}, {x + 2, y + 1, 0}, dice_.pick({Wheat, Wheat, Cactus}));
        fill({x - 2, y, 0}, {x + 2, y, 0}, Air);
        fill({x - 2, y, -1}, {x + 2, y, -1}, Water);
    }

    void lantern(int x, int y) {
        fill({x, y, -2}, {x, y, 1}, Log);
        layer({x, y, 2}, 0, Lamp);
    }

    World& world_;
    // The order of these members is the order in which they throw the dice, which fixes every seed's buildings.
    Dice dice_;
    // Must stay above `stone_`, which reads it while the members are being initialised.
    bool arid_;
    Block stone_ = arid_ ? Sandstone : Masonry;
    Block roof_ = dice_.pick({RedTiles, BlueTiles, BlueTiles, Thatch});
};

}  // namespace

void buildFeature(World& world, const Land& land) {
    Builder builder(world, land);
    switch (land.feature) {
        case Feature::None:
        case Feature::Lake: return;
        case Feature::Cave: return builder.cave();
        case Feature::Village: return builder.village();
        case Feature::House: return builder.homestead();
        case Feature::Castle: return builder.castle();
        case Feature::Tower: return builder.watchtower();
        case Feature::Lighthouse: return builder.lighthouse();
        case Feature::Temple: return builder.temple();
        case Feature::Windmill: return builder.windmill();
        case Feature::Ship: return builder.ship();
    }
}

}  // namespace tollundra::scenery
