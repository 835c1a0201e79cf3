/*
 * Turns a seed into a finished picture: chooses what to show, builds a world, then paints the sky
 * and the world over it. `landscape` and `building` differ in the features they draw from and in
 * how close the view is. The order of the throws is part of the result, so a new throw between
 * them changes the pictures of existing seeds.
 */
#include "scenery/scenery.h"

#include "scenery/dice.h"
#include "scenery/isometric.h"
#include "scenery/structures.h"

namespace tollundra::scenery {
namespace {

/// `blocksAcross` fit along the longer side.
QImage paint(std::uint32_t seed, QSize size, const Scene& scene, Feature fallback, int blocksAcross) {
    using enum Daylight;
    // Inverted, so that these throws do not repeat those which the callers made from the plain
    // seed.
    Dice dice(~seed);
    // `value_or` evaluates its argument even if the scene names a biome, so the throw is spent and
    // later ones stay in step.
    const auto biome = scene.biome.value_or(static_cast<Biome>(dice.between(0, kBiomeCount - 1)));
    const Feature feature = scene.feature.value_or(fallback);
    // Only windows and lamps make a night worth looking at.
    const Daylight darkest = feature >= Feature::Village && feature != Feature::Ship ? Night : Day;
    const Sky sky = skyOf(scene.daylight.value_or(dice.pick({Day, Day, Day, Day, Day, Sunset, Sunset, darkest})));

    // A longer side of 1920 with 30 blocks gives 16, so the unit is 32 and a block 64 pixels wide.
    // The minimum of 2 also keeps the division below from failing.
    const int unit = 2 * std::max(1, qRound(std::max(size.width(), size.height()) / (4.0 * blocksAcross)));
    const int horizonRow = size.height() * 39 / 100;
    const QPoint centre(size.width() / 2, size.height() * 73 / 100);
    const Land land{dice.next(), biome, feature, 2 * (centre.y() - horizonRow) / unit};

    World world;
    raiseTerrain(world, land);
    buildFeature(world, land);
    plant(world, land);

    QImage picture(size, QImage::Format_RGB32);
    // An empty size or a failed allocation gives a null image, which cannot be painted on.
    if (picture.isNull()) return picture;
    paintSky(picture, sky, horizonRow, dice.next());
    paintWorld(picture, world, sky, {unit, centre, land.horizon});
    return picture;
}

}  // namespace

QImage landscape(std::uint32_t seed, QSize size, const Scene& scene) {
    using enum Feature;
    Dice dice(seed);
    const Feature feature = dice.pick({None, None, Lake, Cave, Village, Village, Temple, Ship});
    return paint(seed, size, scene, feature, dice.between(27, 35));
}

QImage building(std::uint32_t seed, QSize size, const Scene& scene) {
    const int feature = Dice(seed).between(static_cast<int>(Feature::House), kFeatureCount - 1);
    return paint(seed, size, scene, static_cast<Feature>(feature), 25);
}

}  // namespace tollundra::scenery
