/*
 * Gives each texel of a block's face its colour before any light falls on it. The block's material
 * names one or two colours and a pattern that chooses between them, and noise then makes the
 * result lighter or darker. All of it follows from the block, the seed and the texel's position,
 * so the same input gives the same face.
 */
#include "scenery/blocks.h"

#include "scenery/dice.h"

namespace tollundra::scenery {
namespace {

enum class Pattern { Plain, Turf, Blooms, Specks, Spots, Rows, Columns, Bricks, Framed };

struct Material {
    QRgb main;
    float roughness;
    Pattern pattern = Pattern::Plain;
    // What the pattern mixes in; Plain does not use it.
    QRgb second = 0;
};

constexpr QRgb kSoil = 0x96683f;

constexpr Material materialOf(Block block) {
    using enum Pattern;
    // The ores share stone's colour and roughness, and flowers share those of grass, so they blend
    // into their surroundings. Air looks like stone, but WorldPainter skips it before it asks for
    // a texel.
    switch (block) {
        case Block::Air:
        case Block::Stone: return {0x9498a0, .12F};
        case Block::Grass: return {0x7cc242, .09F, Turf, kSoil};
        case Block::LushGrass: return {0x4fb83c, .1F, Turf, kSoil};
        case Block::Moss: return {0x66883f, .12F, Turf, 0x5f4b35};
        case Block::Mycelium: return {0x9c82b4, .12F, Turf, 0x7a5c4c};
        case Block::Flowers: return {0x7cc242, .09F, Blooms, kSoil};
        case Block::Snow: return {0xf4f9ff, .03F, Turf, 0x9aa3b2};
        case Block::Dirt: return {kSoil, .15F};
        case Block::Path: return {0xcfb075, .1F, Turf, kSoil};
        case Block::Sand: return {0xf0dc9c, .05F};
        case Block::RedSand: return {0xe08a45, .07F};
        case Block::Clay: return {0xb85a38, .06F};
        case Block::PaleClay: return {0xe9c39b, .06F};
        case Block::Basalt: return {0x6b5c70, .22F};
        case Block::GoldOre: return {0x9498a0, .12F, Specks, 0xffd83d};
        case Block::GemOre: return {0x9498a0, .12F, Specks, 0x4ff5ec};
        case Block::Water: return {0x45c4e0, .04F};
        case Block::Ice: return {0xa9d8fa, .05F};
        case Block::Lava: return {0xff6a14, .12F, Specks, 0xffc233};
        case Block::Log: return {0x7a5533, .1F, Columns, 0x634327};
        case Block::BirchLog: return {0xe9e6da, .05F, Specks, 0x55504a};
        case Block::Leaves: return {0x47a034, .26F};
        case Block::PineLeaves: return {0x2c7550, .26F};
        case Block::JungleLeaves: return {0x259a3e, .3F};
        case Block::AutumnLeaves: return {0xec9a2c, .22F};
        case Block::Petals: return {0xf9b0d0, .1F, Specks, 0xffd9e9};
        case Block::Cactus: return {0x4fa544, .08F, Columns, 0x3a8636};
        case Block::RedCap: return {0xdc3c38, .06F, Spots, 0xfff0e6};
        case Block::Planks: return {0xcfa062, .07F, Rows, 0xb0824a};
        case Block::Masonry: return {0xb9bcc4, .1F, Bricks, 0x9a9ea8};
        case Block::Sandstone: return {0xebcf8c, .05F, Bricks, 0xd6b772};
        case Block::Plaster: return {0xf7efdd, .03F};
        case Block::RedTiles: return {0xd1553c, .08F, Rows, 0xb5442f};
        case Block::BlueTiles: return {0x4677bd, .08F, Rows, 0x3862a1};
        case Block::Thatch: return {0x8f623a, .1F, Rows, 0x79502e};
        case Block::Cloth: return {0xffffff, .03F};
        case Block::RedCloth: return {0xe23f3f, .05F};
        case Block::Window: return {0xffe08a, .05F, Framed, 0x6b4a2b};
        case Block::Lamp: return {0xffe9a0, .1F};
        case Block::Door: return {0x5c3b20, .06F, Columns, 0x4a2e18};
        case Block::Wheat: return {0xeccb4e, .14F, Columns, 0xbf9d36};
        case Block::Gold: return {0xffd23d, .08F};
    }
    // Reached only by a value outside the enumeration, since each enumerator has a case.
    return {};
}

QRgb patterned(const Material& material, bool top, int u, int v, std::uint32_t seed) {
    const auto secondIf = [&](bool condition) { return condition ? material.second : material.main; };
    switch (material.pattern) {
        case Pattern::Plain: break;
        case Pattern::Blooms:
            // ~seed gives numbers apart from those that texel() uses for brightness. The colour
            // comes from the seed alone, so the flowers of one block match.
            if (top && grain(~seed, u, v) < .13F) return Dice(seed).pick<QRgb>({0xffffff, 0xffe14d, 0xf2545b});
            [[fallthrough]];
        // Only the sides show the second colour. The turf hangs down two or three rows, column by
        // column; row -1 is outside the face, so no texel shares its grain.
        case Pattern::Turf: return secondIf(!top && v > 1 + (grain(seed, u, -1) < .5F));
        // Halving u makes each speck two texels wide.
        case Pattern::Specks: return secondIf(grain(~seed, u / 2, v) < .24F);
        // The face falls into four patches of 3 x 3 texels, and each is a spot or not as a whole.
        case Pattern::Spots: return secondIf(grain(~seed, u / 3, v / 3) < .12F);
        case Pattern::Rows: return secondIf(v % 3 == 2);
        case Pattern::Columns: return secondIf(u % 2 == 1);
        // Joints lie in rows 2 and 5; the upright ones shift from column 1 to column 4 between the
        // two courses.
        case Pattern::Bricks: return secondIf(v % 3 == 2 || u == (v < 3 ? 1 : 4));
        case Pattern::Framed: return secondIf(top || u == 0 || v == 0 || u == kTexels - 1 || v == kTexels - 1);
    }
    return material.main;
}

}  // namespace

// WorldPainter leaves the light off these blocks, so they keep their colour in the dark.
bool glows(Block block) { return block == Block::Lava || block == Block::Lamp || block == Block::Window; }

Tone texel(Block block, bool top, int u, int v, std::uint32_t seed) {
    const Material material = materialOf(block);
    // Lies between -.6 and .6, with one share for the texel and one for the whole block. Stone,
    // with a roughness of .12, strays by about 10 percent at most: .12 * .6 * 1.4.
    const float variation = grain(seed, u, v) * .7F + grain(seed, -1, -1) * .5F - .6F;
    return Tone::of(patterned(material, top, u, v, seed)) * (1 + material.roughness * variation * 1.4F);
}

}  // namespace tollundra::scenery
