// Paints blocky pictures from a number: landscapes, buildings, player skins and faces.
// The same arguments always give the same picture. Needs no application object, and may run on any thread.
#pragma once

#include <QImage>
#include <QSize>
#include <cstdint>
#include <optional>

namespace tollundra::scenery {

enum class Biome { Plains, Forest, Desert, Snow, Jungle, Swamp, Mesa, Islands, Mountains, Mushroom, Blossom, Volcanic };
inline constexpr int kBiomeCount = 12;

/// What stands in the middle of a picture. Those from `House` on are single buildings.
enum class Feature { None, Lake, Cave, Village, House, Castle, Tower, Lighthouse, Temple, Windmill, Ship };
inline constexpr int kFeatureCount = 11;

enum class Daylight { Day, Sunset, Night };

/// What is left open is chosen by the seed.
struct Scene {
    std::optional<Biome> biome;
    std::optional<Feature> feature;
    std::optional<Daylight> daylight;
};

/// A wide view that fills the frame.
QImage landscape(std::uint32_t seed, QSize size, const Scene& scene = {});

/// A close view of one building.
QImage building(std::uint32_t seed, QSize size, const Scene& scene = {});

/// A player's skin, 64 x 64, in the game's layout.
QImage skin(std::uint32_t seed);

/// The 8 x 8 face of `skin(seed)`.
QImage face(std::uint32_t seed);

}  // namespace tollundra::scenery
