// A small world of blocks. x runs to the lower right of the picture, y to the lower left, z up.
#pragma once

#include <algorithm>
#include <vector>

#include "scenery/blocks.h"

namespace tollundra::scenery {

struct Cell {
    int x = 0;
    int y = 0;
    int z = 0;

    constexpr Cell operator+(Cell other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Cell operator*(int factor) const { return {x * factor, y * factor, z * factor}; }
};

class World {
public:
    /// x and y run from -kReach to kReach - 1.
    static constexpr int kReach = 44;
    static constexpr int kHeight = 44;
    static constexpr int kSeaLevel = 8;

    /// Air, outside the world.
    Block at(Cell cell) const { return holds(cell) ? blocks_[indexOf(cell)] : Block::Air; }

    void set(Cell cell, Block block) {
        if (holds(cell)) blocks_[indexOf(cell)] = block;
    }

    /// Both corners included.
    void fill(Cell low, Cell high, Block block) {
        for (int x = low.x; x <= high.x; ++x)
            for (int y = low.y; y <= high.y; ++y)
                for (int z = low.z; z <= high.z; ++z) set({x, y, z}, block);
    }

    /// One layer that reaches `radius` to each side; `round` cuts its corners.
    void layer(Cell centre, int radius, Block block, bool round = false) {
        for (int x = -radius; x <= radius; ++x)
            for (int y = -radius; y <= radius; ++y)
                if (!round || x * x + y * y <= radius * radius + radius / 2) set(centre + Cell{x, y, 0}, block);
    }

    /// The highest block of a column; its z is -1 when there is none.
    Cell top(int x, int y) const {
        Cell cell{x, y, kHeight - 1};
        while (cell.z >= 0 && at(cell) == Block::Air) --cell.z;
        return cell;
    }

    template <typename Visit>
    static void eachColumn(Visit visit) {
        for (int x = -kReach; x < kReach; ++x)
            for (int y = -kReach; y < kReach; ++y) visit(x, y);
    }

    static constexpr bool holds(Cell cell) {
        return std::min(cell.x, cell.y) >= -kReach && std::max(cell.x, cell.y) < kReach && cell.z >= 0 &&
               cell.z < kHeight;
    }

    static constexpr int kColumns = 4 * kReach * kReach;
    static constexpr int columnOf(Cell cell) { return (cell.x + kReach) * 2 * kReach + cell.y + kReach; }

private:
    static constexpr int indexOf(Cell cell) { return columnOf(cell) * kHeight + cell.z; }

    std::vector<Block> blocks_ = std::vector<Block>(kColumns * kHeight);
};

}  // namespace tollundra::scenery
