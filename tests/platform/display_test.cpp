#include <gmock/gmock.h>

#include "platform/display/image.h"
#include "platform/display/shapes.h"
#include "platform/display/text.h"
#include "support/platform_fixture.h"

namespace tollundra {
namespace {

using DisplayList = PlatformTest;

TEST_F(DisplayList, SettingAnAnchorNeverMovesAndScaleTurnsAboutIt) {
    auto& rect = stage().add<Rect>(10, 20, 100, 40);
    EXPECT_EQ(QPointF(rect.x(), rect.y()), QPointF(60, 40));

    rect.setAnchor(Anchor::BottomRight);
    EXPECT_EQ(rect.bounds(), QRectF(10, 20, 100, 40));
    rect.setScale(2, -1);
    EXPECT_EQ(rect.bounds(), QRectF(-90, 60, 200, 40));
    rect.setScale(1);
    rect.setRotation(90);
    EXPECT_EQ(rect.bounds(), QRectF(110, -40, 40, 100));
}

TEST_F(DisplayList, GroupBoundsFollowChildrenButItsAnchorPointStays) {
    auto& group = stage().add<Group>();
    group.add<Group>().moveTo(-500, -500);
    group.add<Rect>(10, 10, 20, 20).setVisible(false);
    auto& inner = group.add<Group>().add<Rect>(30, 10, 20, 20);
    group.place(At::topRight(100, 0));
    EXPECT_EQ(group.bounds(), QRectF(60, 0, 40, 20));

    inner.moveBy(10, 0);
    EXPECT_EQ(group.bounds(), QRectF(60, 0, 50, 20));
    inner.remove();
    EXPECT_EQ(group.bounds(), QRectF(60, 0, 20, 20));
}

TEST_F(DisplayList, InsertingReparentsKeepsTheLocalPositionAndRaises) {
    auto& group = stage().add<Group>();
    group.moveTo(100, 0);
    auto& first = group.add<Rect>(10, 10);
    auto& moved = stage().add<Rect>(5, 5, 10, 10);

    group.insert(moved);
    EXPECT_EQ(moved.screenBounds(), QRectF(105, 5, 10, 10));
    group.insert(first);
    EXPECT_EQ(group.children().back().get(), &first);
}

TEST_F(DisplayList, RemovalKillsTheSubtreeAtOnceAndFreesItLater) {
    auto& group = stage().add<Group>();
    const Ref<Rect> child = group.add<Rect>(10, 10);
    const Ref<Rect> rescued = group.add<Rect>(10, 10);
    group.whenRemoved(lifetime, [&] { stage().insert(*rescued); });

    group.remove();
    group.remove();
    EXPECT_FALSE(child);
    EXPECT_TRUE(rescued);
    EXPECT_FALSE(group.add<Rect>(1, 1).isAlive());
}

// In every build, since a release build would otherwise run on into freed memory or a loop in the display list.
TEST_F(DisplayList, MisuseStopsTheProgramAndSaysWhat) {
    const struct DeathTestStyle {
        std::string before = GTEST_FLAG_GET(death_test_style);
        ~DeathTestStyle() { GTEST_FLAG_SET(death_test_style, before); }
    } restored;
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto& outer = stage().add<Group>();
    auto& inner = outer.add<Group>().add<Group>();
    const Ref<Rect> dead = inner.add<Rect>(10, 10);
    const Scoped<Rect> outlived(stage().add<Rect>(10, 10));
    dead->remove();
    outlived->remove();

    EXPECT_DEATH(dead->setX(1), "dead or empty Ref<tollundra::Rect> was used");
    EXPECT_DEATH(outlived->setX(1), "dead or empty Ref<tollundra::Rect> was used");
    EXPECT_DEATH(inner.insert(outer), "A tollundra::Group cannot be inserted into itself or its own content");
    EXPECT_DEATH(outer.insert(outer), "A tollundra::Group cannot be inserted into itself or its own content");
    EXPECT_DEATH(inner.insert(stage()), "The root of the display");
}

TEST_F(DisplayList, TextKeepsItsAnchorWrapsAndIsCutByItsBox) {
    auto& label = stage().add<Text>(At::centerRight(200, 50), "Hi", Font::light(14));
    label.setText("A good deal longer");
    EXPECT_EQ(label.right(), 200);
    EXPECT_EQ(label.localBounds().size(), measureText("A good deal longer", Font::light(14)));

    const QString words = QString("word ").repeated(40) + QString(80, 'x');
    EXPECT_GT(stage().add<Text>(words, Font::regular(12), kWhite, TextBox{100}).lineCount(), 10);
    EXPECT_EQ(stage().add<Text>(words, Font::regular(12), kWhite, TextBox{100, 30}).lineCount(), 2);
}

TEST_F(DisplayList, ThePixelRatioPicksThePictureVariant) {
    const std::pair<double, QString> cases[] = {{1, "back2.png"},      {1.9, "back2.png"},    {2, "back2@2x.png"},
                                                {2.4, "back2@2x.png"}, {2.5, "back2@3x.png"}, {3, "back2@3x.png"}};
    for (const auto& [ratio, name] : cases) {
        EXPECT_EQ(display().pictures().variantFor(File::asset("back2.png"), ratio).name(), name) << ratio;
    }
}

TEST_F(DisplayList, PicturesAreReadByContentAndAfreshOnceRewritten) {
    const File file = File::temporary("skin.jpg");
    file.write("not a picture");
    EXPECT_FALSE(stage().add<Image>(file, 10, 10).isLoaded());

    for (const int side : {64, 32}) {
        file.writePng(QImage(side, side, QImage::Format_Grayscale8));
        EXPECT_EQ(stage().add<Image>(file).width(), side);
    }
}

}  // namespace
}  // namespace tollundra
