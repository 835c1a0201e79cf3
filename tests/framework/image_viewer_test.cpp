/*
 * Opens the image viewer over a slide's rectangle, moves, turns and zooms the picture by touch,
 * and checks that it returns to that rectangle. The state is read from what is displayed: the
 * picture's bounds and rotation, and the texts for resolution and scale. Time moves only through
 * the ticker, so each animation has to be run out before its result is read.
 */
#include "framework/pictures/image_viewer.h"

#include "pictures_fixture.h"
#include "platform/native/status_bar.h"

namespace tollundra {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

class ImageViewerTest : public PicturesTest {
protected:
    static constexpr QRectF kSlide{0, 64, 375, 271};
    static constexpr QPointF kMiddle{180, 300};
    static constexpr double kBarY = 640;

    Image& open(const File& file, const File& fallback = {}) {
        viewer = stage().add<ImageViewer>(ImageViewerOptions{
            .file = file, .fallback = fallback, .slide = kSlide, .onEnd = {lifetime, [this] { ++returns; }}});
        // The bounds are compared before any time passes, because the picture has to start exactly
        // over its slide.
        Image& image = *shown<Image>(*viewer).front();
        EXPECT_EQ(image.screenBounds(), kSlide);
        ticker.advance(1s);
        return image;
    }

    Ref<ImageViewer> viewer;
    int returns = 0;
};

TEST_F(ImageViewerTest, WhateverWasDoneToThePictureATapSendsItBackIntoItsSlide) {
    Image& image = open(writePicture("wide.jpg", {750, 500}));
    EXPECT_THAT(shownTexts(), IsSupersetOf({"Res: 750x500", "Scale: 0.5"}));
    EXPECT_FALSE(isStatusBarShown());

    drag(kMiddle, kMiddle + QPointF(30, 0));
    drag(kMiddle, kMiddle + QPointF(0, 1));
    EXPECT_EQ(image.screenBounds().center(), screenRect().center() + QPointF(30, 1));
    // Seven quarter turns make 630 degrees, which reads as 270 after one full turn is taken off.
    for (int turn = 0; turn < 7; ++turn) {
        tap({352, kBarY});
        ticker.advance(400ms);
    }
    EXPECT_EQ(image.rotation(), 270);

    tap(kMiddle);
    tap(kMiddle);
    ticker.advance(400ms);
    EXPECT_EQ(image.rotation(), 360);
    EXPECT_EQ(image.screenBounds().toRect(), kSlide.toRect());
    EXPECT_TRUE(isStatusBarShown());
    ticker.advance(400ms);
    EXPECT_EQ(returns, 1);
    EXPECT_TRUE(stage().children().empty());
}

TEST_F(ImageViewerTest, TheSliderZoomsUpToALimitAndNeverBelowNothing) {
    // The middle case stays at its fitted scale, 375 / 90 = 4.167, although the same touch takes
    // the larger picture to 1.5.
    const struct {
        QSize size;
        double touchX;
        QString label;
    } cases[] = {{{750, 500}, 304, "Scale: 1.5"}, {{90, 90}, 304, "Scale: 4.167"}, {{750, 500}, 95, "Scale: 0.5"}};
    for (const auto& [size, touchX, label] : cases) {
        open(File::temporary("not-downloaded.jpg"), writePicture("slide.jpg", size));
        tap({touchX, kBarY});
        EXPECT_THAT(shownTexts(), Contains(label));
        viewer->remove();
        EXPECT_TRUE(isStatusBarShown());
    }
}

}  // namespace
}  // namespace tollundra
