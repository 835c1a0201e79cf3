/*
 * Draws small scenes and checks them in two ways: by reading single pixels of a captured screen,
 * and by asking a Renderer which area a change has damaged. Tests of damage call takeDamage() once
 * before the change and drop the result, so that the next call reports that change alone. Where
 * the shapes are grey, the red channel is enough to tell which of them shows at a point.
 */
#include "platform/display/renderer.h"

#include <QPainter>
#include <functional>

#include "platform/display/capture.h"
#include "platform/display/image.h"
#include "platform/display/shapes.h"
#include "platform/display/text.h"
#include "support/platform_fixture.h"

namespace tollundra {
namespace {

using Painting = PlatformTest;

int redAt(int x, int y) { return captureScreen().pixelColor(x, y).red(); }

// Lights one rectangle of a black picture. The painter is a temporary, so it has finished by the
// end of its statement, before the picture is read.
Mask maskOf(const QRect& lit, QColor level) {
    QImage picture(20, 20, QImage::Format_RGB32);
    picture.fill(kBlack);
    QPainter(&picture).fillRect(lit, level);
    return Mask::fromPicture(picture, 2);
}

TEST_F(Painting, MasksRepeatTheirEdgesAndNest) {
    auto& outer = stage().add<Group>();
    auto& inner = outer.add<Group>();
    inner.add<Rect>(screenRect());

    for (const int level : {255, 128}) {
        // At two units a pixel the mask spans 80 to 120 around (100, 100), and its lit part x 90
        // to 110 and y 80 to 110. So (100, 112) is dark, while (100, 10) lies above the mask and
        // takes on the lit top row, and (50, 10) the dark corner.
        inner.setMask(maskOf({5, 0, 10, 15}, gray(level)), {100, 100});
        EXPECT_NEAR(redAt(100, 100), level, 1);
        EXPECT_NEAR(redAt(100, 10), level, 1) << "the open top shows that whole side";
        EXPECT_EQ(redAt(100, 112), 0);
        EXPECT_EQ(redAt(50, 10), 0);
    }

    // The mask of level 128 from the last round is still on the inner group, so y 60 has to pass
    // both, while y 10 is now cut off by the clip.
    outer.clipTo({0, 50, 375, 100});
    EXPECT_EQ(redAt(100, 10), 0);
    EXPECT_NEAR(redAt(100, 60), 128, 1);
    EXPECT_FALSE(Mask::load(File::temporary("absent.png"), 1));
}

TEST_F(Painting, ACachedGroupShowsChangesInsideIt) {
    auto& group = stage().add<Group>();
    group.setCached(true);
    auto& rect = group.add<Group>().add<Rect>(10, 10, 20, 20, gray(100));
    EXPECT_EQ(redAt(15, 15), 100);

    // Two changes fall between the captures, one deep inside the cached group and one to the group
    // itself. The rect then spans x 60 to 80.
    rect.setFill(gray(200));
    group.moveTo(50, 0);
    EXPECT_EQ(redAt(65, 15), 200);
    rect.setVisible(false);
    EXPECT_EQ(redAt(65, 15), 0);
}

TEST_F(Painting, OnlyWhatChangedInSightIsDamaged) {
    auto& covered = stage().add<Rect>(10, 10, 20, 20);
    stage().add<Rect>(screenRect(), kBlack);
    auto& shown = stage().add<Rect>(100, 100, 20, 20);
    Renderer renderer(stage());
    renderer.takeDamage();

    covered.moveBy(5, 5);
    EXPECT_TRUE(renderer.takeDamage().isEmpty());
    shown.moveBy(10, 0);
    // Damage joins the old place, x 100 to 120, with the new one, 110 to 130.
    EXPECT_EQ(renderer.takeDamage(), QRect(100, 100, 30, 20));
    shown.remove();
    EXPECT_EQ(renderer.takeDamage(), QRect(110, 100, 20, 20));
}

TEST_F(Painting, AColumnOfOpaqueThingsHidesWhatNoneOfThemHidesAlone) {
    auto& behind = stage().add<Rect>(0, 0, 300, 100, gray(50));
    stage().add<Rect>(0, 0, 100, 50, gray(100));
    stage().add<Rect>(0, 50, 100, 50, gray(150));
    Renderer renderer(stage());
    renderer.takeDamage();

    behind.setFill(gray(60));
    // Together the two fronts cover x 0 to 100 over the full height, which leaves 200 of the 300
    // units.
    EXPECT_EQ(renderer.takeDamage(), QRect(100, 0, 200, 100));
    EXPECT_EQ(redAt(50, 75), 150);
    EXPECT_EQ(redAt(150, 75), 60);
}

// Thumbnails each too small to count hide what is behind them once they meet; a row of pixels between them does not.
TEST_F(Painting, SmallOpaqueThingsHideWhatIsBehindThemOnlyWhereTheyMeet) {
    struct Case {
        const char* name;
        std::vector<QRect> fronts;
        QRect damage;
        QPoint bare;  // Where what is behind shows.
    };
    // 30 + 40 + 30 fills the height of 100, and 150 + 150 the width of 300, so that strip drops
    // out of the damage. In the other two, row 50 or column 30 stays bare and the damage is the
    // whole of what is behind.
    const std::vector<Case> cases = {
        {"column", {{0, 0, 40, 30}, {0, 30, 40, 40}, {0, 70, 40, 30}}, {40, 0, 260, 100}, {100, 50}},
        {"band", {{0, 0, 150, 20}, {150, 0, 150, 20}}, {0, 20, 300, 80}, {20, 70}},
        {"column with a gap", {{0, 0, 40, 50}, {0, 51, 40, 49}}, {0, 0, 300, 100}, {20, 50}},
        {"band with a gap", {{0, 0, 30, 100}, {31, 0, 30, 100}}, {0, 0, 300, 100}, {30, 50}},
    };
    for (const Case& c : cases) {
        auto& scene = stage().add<Group>();
        auto& behind = scene.add<Rect>(0, 0, 300, 100, gray(50));
        for (const QRect& front : c.fronts) scene.add<Rect>(front, gray(150));
        Renderer renderer(stage());
        renderer.takeDamage();

        behind.setFill(gray(60));
        EXPECT_EQ(renderer.takeDamage(), c.damage) << c.name;
        EXPECT_EQ(redAt(5, 5), 150) << c.name;
        EXPECT_EQ(redAt(c.bare.x(), c.bare.y()), 60) << c.name;
        scene.remove();
    }
}

TEST_F(Painting, APaintAfterAChangeDrawsWhatIsThereNow) {
    auto& rect = stage().add<Rect>(0, 0, 20, 20, gray(200));
    Renderer renderer(stage());
    renderer.takeDamage();
    QImage picture(display().pixelSize(), QImage::Format_RGB32);

    // With true, the paint follows a takeDamage() that has already seen the move; with false, it
    // must find the move itself.
    for (const bool damageTaken : {true, false}) {
        rect.moveBy(30, 0);
        if (damageTaken) renderer.takeDamage();
        QPainter painter(&picture);
        renderer.paint(painter, picture.rect(), kBlack);
        painter.end();
        EXPECT_EQ(qRed(picture.pixel(rect.centerX(), 10)), 200) << damageTaken;
        EXPECT_EQ(qRed(picture.pixel(rect.centerX() - 30, 10)), 0) << damageTaken;
    }
}

// A paint in the frame of takeDamage() reuses the list that it trimmed, which must be cut to the area painted.
TEST_F(Painting, APaintOfPartOfTheScreenAfterTheDamageMatchesAFreshOne) {
    auto& behind = stage().add<Rect>(0, 0, 300, 200, gray(50));
    auto& column = stage().add<Group>();
    column.add<Rect>(100, 0, 60, 100, gray(100));
    column.add<Rect>(100, 100, 60, 100, gray(150));
    stage().add<Rect>(140, 40, 100, 100, QColor(200, 0, 0, 128));
    Renderer renderer(stage());
    renderer.takeDamage();
    const QRect area(80, 20, 120, 150);

    for (const auto& change : std::vector<std::function<void()>>{
             [&] { behind.setFill(gray(60)); }, [&] { column.moveBy(-50, 0); }, [&] { stage().setVisible(false); }}) {
        change();
        renderer.takeDamage();
        QImage painted(display().pixelSize(), QImage::Format_RGB32);
        // Blue marks what paint() must leave alone: a pixel drawn outside the area would differ
        // from the expected picture.
        painted.fill(Qt::blue);
        QPainter painter(&painted);
        renderer.paint(painter, area, kBlack);
        painter.end();

        QImage expected(painted.size(), QImage::Format_RGB32);
        expected.fill(Qt::blue);
        QPainter(&expected).drawImage(area.topLeft(), captureScreen().copy(area));
        EXPECT_EQ(painted, expected);
    }
}

// Its picture keeps only what is inked, which must still be painted where the text lies.
TEST_F(Painting, TextIsPaintedAtItsPlace) {
    const auto& text = stage().add<Text>(At::topLeft(40, 200), "Hill", Font::bold(20), kWhite);
    const QImage screen = captureScreen();
    const QRectF box = text.screenBounds();
    // The margin of 10 lets ink that strayed out of the box be found too.
    const QRect around = box.toAlignedRect().adjusted(-10, -10, 10, 10);
    QRect inked;
    for (int y = around.top(); y <= around.bottom(); ++y) {
        for (int x = around.left(); x <= around.right(); ++x) {
            if (qRed(screen.pixel(x, y)) > 128) inked |= QRect(x, y, 1, 1);
        }
    }
    // Without any ink the null rect has its left at 0, far from 40, so the test fails then as
    // well.
    EXPECT_NEAR(inked.left(), box.left(), 3);
    EXPECT_NEAR(inked.right(), box.right(), 3);
    EXPECT_GT(inked.top(), box.top());
    EXPECT_LT(inked.bottom(), box.bottom());
}

TEST_F(Painting, PixelArtStaysSharpAndTakesATint) {
    QImage pixels(2, 1, QImage::Format_RGB32);
    pixels.setPixelColor(0, 0, kWhite);
    pixels.setPixelColor(1, 0, kBlack);
    auto& image = stage().add<Image>(At::topLeft(0, 0), pixels, 100, 50);
    image.setPixelArt(true);
    image.setTint({128, 0, 0});

    // The two pixels meet at x 50, where smoothing would blend them. White takes on the tint
    // itself and black stays black.
    EXPECT_EQ(captureScreen().pixelColor(49, 10), QColor(128, 0, 0));
    EXPECT_EQ(redAt(50, 10), 0);
}

}  // namespace
}  // namespace tollundra
