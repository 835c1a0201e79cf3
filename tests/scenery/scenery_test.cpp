/*
 * Checks generated pictures by comparing them with each other or by reading single pixels, so no
 * stored pictures are needed. The same seed must repeat a picture exactly, while another seed,
 * biome or feature must change it.
 */
#include "scenery/scenery.h"

#include <gmock/gmock.h>

namespace tollundra::scenery {
namespace {

constexpr QSize kSize(160, 116);

TEST(Scenery, ASeedAlwaysGivesTheSamePictureAndAnotherSeedAnother) {
    EXPECT_TRUE(landscape(1, kSize) == landscape(1, kSize));
    EXPECT_FALSE(landscape(1, kSize) == landscape(2, kSize));
    EXPECT_TRUE(building(1, kSize) == building(1, kSize));
    EXPECT_TRUE(skin(1) == skin(1));
    EXPECT_FALSE(face(1) == face(2));
}

TEST(Scenery, EveryBiomeAndFeatureChangesThePicture) {
    QList<QImage> seen;
    // Compares with all earlier pictures, not just the last, so any two scenes that look alike
    // fail.
    const auto expectNew = [&](const Scene& scene) {
        const QImage picture = landscape(5, kSize, scene);
        EXPECT_FALSE(seen.contains(picture)) << "picture " << seen.size();
        seen.append(picture);
    };
    for (int biome = 0; biome < kBiomeCount; ++biome) expectNew({static_cast<Biome>(biome), Feature::None});
    // Starts at 1, as the biome loop has already drawn Plains without a feature and a repeat would
    // fail.
    for (int feature = 1; feature < kFeatureCount; ++feature) expectNew({Biome::Plains, static_cast<Feature>(feature)});
}

TEST(Scenery, PaintsAnySize) {
    for (const QSize size : {QSize(1, 1), QSize(900, 30), QSize(30, 900)}) EXPECT_EQ(landscape(3, size).size(), size);
}

TEST(Scenery, ASkinCoversTheBodyAndLeavesTheOuterLayerClear) {
    const QImage picture = skin(9);
    // Fatal, so that the pixels below are read only from a picture large enough to hold them.
    ASSERT_EQ(picture.size(), QSize(64, 64));
    for (const QPoint front : {QPoint(8, 8), {20, 20}, {44, 20}, {4, 20}, {20, 52}, {36, 52}})
        EXPECT_EQ(qAlpha(picture.pixel(front)), 255);
    EXPECT_EQ(qAlpha(picture.pixel(40, 8)), 0);
}

}  // namespace
}  // namespace tollundra::scenery
