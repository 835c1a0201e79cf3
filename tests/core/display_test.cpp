/*
 * Puts badges, sliced images, backdrops and a blurred group on the test stage and checks their
 * bounds, the files behind them and captured pixels. The backdrop test also depends on the current
 * section in the navigation state and on which files exist at that moment. The fixture is an alias
 * of CoreTest, which gives the tests a suite name of their own.
 */
#include "core/display/backdrops.h"
#include "core/display/badge.h"
#include "core/display/sliced_image.h"
#include "core/section_files.h"
#include "platform/display/capture.h"
#include "support/core_fixture.h"

namespace tollundra {
namespace {

using namespace creator;
using DisplayHelpers = CoreTest;

TEST_F(DisplayHelpers, ABadgeGrowsWithItsText) {
    const auto pill = [](const QString& text, double fontSize) {
        return makeBadge(stage(), text, fontSize).children().front()->bounds();
    };
    // The pill is centred on the origin, and its height follows the font: 22 at size 12, so 11 at
    // size 6.
    EXPECT_EQ(pill("1", 12), QRectF(-11, -11, 22, 22));
    EXPECT_EQ(pill("12", 6).size(), QSizeF(15, 11));
    EXPECT_EQ(pill("123456", 12).size(), QSizeF(56.1, 22));
}

TEST_F(DisplayHelpers, SlicesCoverTheWholeSize) {
    lifetime.reset();  // The sheet is made up.
    const auto& nine = makeImageFromSlices(stage(), {"sheet", 9, 3, 3}, 200, 100);
    // Corners of 3 leave 200 - 2 * 3 = 194 by 100 - 2 * 3 = 94 for the centre.
    EXPECT_EQ(nine.piece(Slice::MidCenter).bounds(), QRectF(3, 3, 194, 94));
    EXPECT_EQ(nine.piece(Slice::MidRight).bounds(), QRectF(197, 3, 3, 94));

    const auto& four = makeImageFromSlices(stage(), {"sheet", 4, 6, 6, kWhite}, 100, 40);
    // With four slices the two middles cross: each spans one side in full and stops 6 short of
    // both ends of the other.
    EXPECT_EQ(four.piece(Slice::MidVertical).bounds(), QRectF(6, 0, 88, 40));
    EXPECT_EQ(four.piece(Slice::MidHorizontal).bounds(), QRectF(0, 6, 100, 28));

    const auto& three = makeImageFromSlices(stage(), {"sheet", 3, 13, 57}, 100, 57);
    // The second file is the right end, the same order in which the renderer test numbers three
    // slices.
    EXPECT_EQ(static_cast<const Image&>(three.piece(Slice::Right)).file().name(), "sheet2.png");
    EXPECT_EQ(three.piece(Slice::Mid).bounds(), QRectF(13, 0, 74, 57));
}

TEST_F(DisplayHelpers, ASectionShowsItsOwnBackgroundOnceItIsThere) {
    const auto shown = [] { return static_cast<const Image&>(*makeBlurryBg(stage()).children().front()).file(); };
    appInfo().appSections = {{.name = "Seeds & Möre", .custombg = true}};
    update({.category = "Seeds & Möre"});
    EXPECT_EQ(shown(), globals().bgPath);

    // In the file name the section is in lower case and has lost its spaces, the & and the ö.
    const File own = File::temporary("custombg-seedsmre.jpg");
    own.writeJpeg(readPicture(globals().bgPath));
    EXPECT_EQ(shown(), own);
    update({.category = "Skins"});
    EXPECT_EQ(shown(), globals().bgPath);
}

TEST_F(DisplayHelpers, BlurringKeepsToWhatIsOnTheScreen) {
    auto& list = stage().add<Group>();
    list.add<Rect>(0, -900, 100, 5000, kBlack);
    list.add<Rect>(100, 0, 100, 5000, kWhite);

    EXPECT_EQ(blurGroup(stage(), list).bounds(), QRectF(0, 0, 200, 667));
    // At the seam black 0 and white 255 must mix to about 128.
    EXPECT_NEAR(captureScreen().pixelColor(100, 300).red(), 128, 20);
}

}  // namespace
}  // namespace tollundra
