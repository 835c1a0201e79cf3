#include "framework/avatars/avatar.h"

#include "framework/avatars/avatar_code.h"
#include "framework/avatars/avatar_palette.h"
#include "platform/display/capture.h"
#include "support/core_fixture.h"

namespace tollundra {
namespace {

class AvatarTest : public CoreTest {
protected:
    static QColor cellOf(const Avatar& face, int column, int row) {
        const QImage picture = capture(face);
        const double cell = 1.0 * picture.width() / avatar::kSide;
        return picture.pixelColor((QPointF(column + 0.5, row + 0.5) * cell).toPoint());
    }

    const QString steve = avatar::checkAvatarsById("steve").value_or("");
};

TEST_F(AvatarTest, OnlyAnExactCodeOrNoneIsDrawnFromAPicture) {
    const std::pair<QString, bool> cases[] = {
        {"", true}, {"FFFFFF", true}, {steve, true}, {steve.toLower(), false}, {steve.chopped(1), false}};
    for (const auto& [code, isFromImage] : cases) {
        const auto& face = stage().add<Avatar>(code);
        EXPECT_EQ(face.isFromImage(), isFromImage);
        EXPECT_EQ(face.bounds(), QRectF(-40, -40, 80, 80));
        EXPECT_EQ(cellOf(face, 2, 4), QColor(0x0F, 0x7F, 0xCE));
    }
}

TEST_F(AvatarTest, MalformedCodesGiveWhiteEmptyOrExtraCells) {
    const auto& face = stage().add<Avatar>("#FFF#GGGGGG#ff0000#00FF00");
    for (const int column : {0, 1, 2}) EXPECT_EQ(cellOf(face, column, 0), QColor(Qt::white));
    EXPECT_EQ(cellOf(face, 3, 0), QColor(Qt::red));
    EXPECT_EQ(cellOf(face, 4, 0).alpha(), 0);
    EXPECT_EQ(cellOf(stage().add<Avatar>(steve + "0000FF#"), 0, 8), QColor(Qt::blue));
}

TEST_F(AvatarTest, TheRoundFormLosesItsCornersAtAnySize) {
    for (const double cell : {3.75, 12.0}) {
        const auto& face = stage().add<RoundAvatar>(steve.toLower(), cell);
        EXPECT_LT(cellOf(face, 7, 7).alpha(), 10);
        EXPECT_EQ(cellOf(face, 6, 4), QColor(Qt::white));
    }
}

TEST_F(AvatarTest, BuiltInCodesSurviveTheEditorAndAreFoundAgain) {
    for (const QString& name : avatar::getCachedAvatars()) {
        const auto pixels = avatar::pixelsOf(avatar::checkAvatarsById(name).value_or(""));
        EXPECT_EQ(avatar::checkAvatar(avatar::codeOf(pixels)), name);
    }
    EXPECT_FALSE(avatar::checkAvatarsById("Steve"));
}

TEST(AvatarPalette, RunsPassThroughTheirFixedColours) {
    const auto palette = avatar::colors();
    ASSERT_EQ(palette.size(), 148U);
    const std::pair<int, QColor> stops[] = {{1, Qt::white}, {29, Qt::cyan},    {42, Qt::yellow},   {70, {45, 35, 0}},
                                            {91, Qt::red},  {114, {5, 50, 0}}, {148, {25, 35, 95}}};
    for (const auto& [position, color] : stops) EXPECT_EQ(palette[position - 1], color) << position;
}

}  // namespace
}  // namespace tollundra
