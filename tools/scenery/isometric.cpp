/*
 * Paints a world of blocks seen from above one corner, where three sides of a block can show. The
 * pixels of each side are worked out once as a stamp; every exposed side then gets a small lit
 * texture that is pressed through it. There is no depth test: later pixels cover earlier ones, so
 * the columns have to arrive from back to front, and each is painted from the bottom up.
 */
#include "scenery/isometric.h"

#include <QTransform>
#include <array>

#include "scenery/dice.h"
#include "scenery/lighting.h"

namespace tollundra::scenery {
namespace {

constexpr Tone kDeepWater = Tone::of(0x1c62c4);

/// One of the three faces of a block that can be seen. Its texture runs from `origin` along `u` and `v`.
struct Side {
    Cell normal;
    Cell origin;
    Cell u;
    // On the upright sides this points down, so that row 0 is at the top.
    Cell v;
    float sunShare;
    float brightness;
};

constexpr std::array<Side, 3> kSides{{
    {{0, 0, 1}, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}, 1, 1},
    {{0, 1, 0}, {0, 1, 1}, {1, 0, 0}, {0, 0, -1}, .7F, .95F},
    {{1, 0, 0}, {1, 0, 1}, {0, 1, 0}, {0, 0, -1}, 0, .86F},
}};

using Texture = std::array<QRgb, kTexels * kTexels>;

/// The pixels that a side covers, and the texel that each shows: the same for every block.
using Stamp = std::vector<std::pair<QPoint, int>>;

QPoint project(Cell cell, int unit) {
    // With a unit of 12, a step in x goes 12 right and 6 down, one in y 12 left and 6 down, and
    // one in z 14 up.
    return {(cell.x - cell.y) * unit, (cell.x + cell.y) * unit / 2 - cell.z * (unit + unit / 6)};
}

Stamp stampOf(const Side& side, int unit) {
    const QPoint origin = project(side.origin, unit);
    const QPoint u = project(side.u, unit);
    const QPoint v = project(side.v, unit);
    const QTransform toFace = QTransform(u.x(), u.y(), v.x(), v.y(), origin.x(), origin.y()).inverted();
    Stamp stamp;
    // A block reaches from about 7/6 of a unit above its place to one unit below it, so the search
    // covers all of it.
    for (int y = -2 * unit; y <= unit; ++y) {
        for (int x = -unit; x <= unit; ++x) {
            const QPointF at = toFace.map(QPointF(x + .5, y + .5)) * kTexels;
            // Tested before the casts, which would round -0.5 to column 0.
            if (std::min(at.x(), at.y()) < 0 || std::max(at.x(), at.y()) >= kTexels) continue;
            stamp.emplace_back(QPoint(x, y), static_cast<int>(at.y()) * kTexels + static_cast<int>(at.x()));
        }
    }
    return stamp;
}

class WorldPainter {
public:
    // The picture must have 32 bits a pixel, because its memory is used as one array of QRgb.
    // Picture, world and sky must outlive the painter.
    WorldPainter(QImage& picture, const World& world, const Sky& sky, const Camera& camera)
        : pixels_(reinterpret_cast<QRgb*>(picture.bits())),
          frame_(picture.rect()),
          world_(world),
          sky_(sky),
          camera_(camera),
          lighting_(world, sky) {
        for (std::size_t i = 0; i < kSides.size(); ++i) stamps_[i] = stampOf(kSides[i], camera.unit);
    }

    void paintColumn(int x, int y) {
        const int margin = 2 * camera_.unit;
        // A block just outside can still reach into the picture, so the limit lies two units
        // beyond the edge; press() clips the single pixels.
        const QRect near = frame_.adjusted(-margin, -margin, margin, margin);
        for (Cell cell{x, y, 0}; cell.z < World::kHeight; ++cell.z) {
            if (world_.at(cell) == Block::Air) continue;
            const QPoint place = camera_.centre + project({x, y, cell.z - World::kSeaLevel}, camera_.unit);
            if (!near.contains(place)) continue;
            for (std::size_t i = 0; i < kSides.size(); ++i) {
                // Only sides that touch air are drawn, so water hides the blocks below it.
                if (world_.at(cell + kSides[i].normal) == Block::Air)
                    press(stamps_[i], place, textureOf(cell, kSides[i]));
            }
        }
    }

private:
    void press(const Stamp& stamp, QPoint place, const Texture& texture) {
        for (const auto& [offset, index] : stamp) {
            const QPoint at = place + offset;
            if (at.x() >= 0 && at.y() >= 0 && at.x() < frame_.width() && at.y() < frame_.height())
                pixels_[at.y() * frame_.width() + at.x()] = texture[index];
        }
    }

    /// The average of the four cells that meet in front of a corner; `u` and `v` are -1 or 1.
    Tone cornerLight(Cell cell, const Side& side, int u, int v) const {
        Tone sum;
        // Neighbouring faces in one plane use the same four cells at a shared corner, so their
        // light meets without a seam.
        for (const Cell step : {Cell{}, side.u * u, side.v * v, side.u * u + side.v * v})
            sum = sum + lighting_.at(cell + side.normal + step, side.sunShare);
        return sum * (side.brightness / 4);
    }

    float waterDepth(Cell cell) const {
        // Counts the water under the cell, not the cell itself: two below give .5, four or more
        // give 1.
        int depth = 0;
        while (world_.at(cell + Cell{0, 0, -depth - 1}) == Block::Water) ++depth;
        return std::min(depth / 4.F, 1.F);
    }

    Texture textureOf(Cell cell, const Side& side) const {
        const Block block = world_.at(cell);
        const std::uint32_t seed = scatter(World::columnOf(cell) * World::kHeight + cell.z);
        // Cells farther back have a smaller x + y. With a horizon of 40 the haze starts at a
        // distance of 8 and reaches its full .6 at 46; at 27 it is .3.
        const float haze = .6F * ramp(camera_.horizon * .2F, camera_.horizon * 1.15F, -(cell.x + cell.y));
        const float depth = block == Block::Water ? waterDepth(cell) : 0;
        const std::array corners{cornerLight(cell, side, -1, -1), cornerLight(cell, side, 1, -1),
                                 cornerLight(cell, side, -1, 1), cornerLight(cell, side, 1, 1)};
        Texture texture;
        for (int v = 0; v < kTexels; ++v) {
            // The light is blended down the left and right edges first, then across between them,
            // at the centres of the texels.
            const Tone start = corners[0].towards(corners[2], (v + .5F) / kTexels);
            const Tone end = corners[1].towards(corners[3], (v + .5F) / kTexels);
            for (int u = 0; u < kTexels; ++u) {
                Tone tone = texel(block, side.normal.z == 1, u, v, seed).towards(kDeepWater, depth * .8F);
                // Blocks that glow skip the light but not the haze, which is mixed in last.
                if (!glows(block)) tone = tone * start.towards(end, (u + .5F) / kTexels);
                texture[v * kTexels + u] = tone.towards(sky_.haze, haze).rgb();
            }
        }
        return texture;
    }

    QRgb* pixels_;
    QRect frame_;
    const World& world_;
    const Sky& sky_;
    Camera camera_;
    Lighting lighting_;
    std::array<Stamp, kSides.size()> stamps_;
};

}  // namespace

// Pixels that no block covers keep what the picture already held.
void paintWorld(QImage& picture, const World& world, const Sky& sky, const Camera& camera) {
    WorldPainter painter(picture, world, sky, camera);
    World::eachColumn([&](int x, int y) { painter.paintColumn(x, y); });
}

}  // namespace tollundra::scenery
