/*
 * Draws masks, stores them as pictures and checks which points they let through. A start is
 * checkStartUpMasks followed by makeMasks, whose callback comes later when files must be drawn and
 * at once when they are there. The other tests draw a shape directly or load it from its file.
 */
#include "core/masks/masks.h"

#include "platform/display/image.h"
#include "support/core_fixture.h"

namespace tollundra {
namespace {

using Masks = CoreTest;

TEST_F(Masks, TheFirstStartDrawsThemAndTheNextCallsBackAtOnce) {
    int calls = 0;
    const auto start = [&] {
        masks::checkStartUpMasks();
        masks::makeMasks({lifetime, [&] { ++calls; }});
    };
    start();
    EXPECT_EQ(calls, 0);
    ticker.advance(500ms);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(pictureSize(File::temporary("mask-profilepicturetop-w375.png")), QSize(380, 256));
    // This fits the named size plus two border pixels at either end, rounded up to a multiple of
    // four: 297 + 4 = 301 gives 304.
    EXPECT_EQ(pictureSize(File::temporary("mask-297x277.png")), QSize(304, 284));

    start();
    EXPECT_EQ(calls, 2);
}

TEST_F(Masks, OnlyTheNamedEndsFadeOrStayOpen) {
    const QImage fading = MaskShape{.width = 20, .height = 100, .fadeBottom = 40}.draw(1);
    EXPECT_EQ(qGray(fading.pixel(12, 0)), 0);
    EXPECT_EQ(qGray(fading.pixel(12, 2)), 255);
    // Below two border rows this is row 80 of the shape, halfway through the fade from 60 to 100.
    EXPECT_NEAR(qGray(fading.pixel(12, 82)), 128, 8);

    const Mask open = masks::load(masks::openTop());
    EXPECT_TRUE(open.shows({0, -500}));
    EXPECT_FALSE(open.shows({0, 3}));
    EXPECT_FALSE(open.shows({300, -500}));
}

TEST_F(Masks, AFileDrawnForAnotherWindowSizeIsDrawnAgain) {
    const MaskShape shape{.width = 100, .height = 100, .roundedDiam = 6};
    MaskStore().drawn(shape);
    display().setPixelRatio(2);

    const Mask mask = masks::load(shape);
    EXPECT_TRUE(mask.shows({48, 0}));
    EXPECT_FALSE(mask.shows({51, 0}));
    // Points count from the centre. The corner has a radius of 3 around (47, 47), and this point
    // lies 2.7 off each way, about 3.8 in all, so it is cut off.
    EXPECT_FALSE(mask.shows({49.7, 49.7}));
}

}  // namespace
}  // namespace tollundra
