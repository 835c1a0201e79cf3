/*
 * Checks how avatar codes become pictures, and that the built-in avatars and the palette keep
 * their values. A code lists its cells row by row, eight to a row, as hex colours that each end in
 * a hash sign. Faces are captured as images and sampled cell by cell, which lets the same checks
 * serve ready-made pictures, faces drawn from cells and the round form at several sizes.
 */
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
        // Samples the middle of the cell, away from the edges where neighbouring colours may
        // blend.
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
    // Splits into an empty piece, FFF, GGGGGG and ff0000. The first three are no colours and turn
    // white, the fourth is red, and 00FF00 is dropped because no hash sign ends it.
    const auto& face = stage().add<Avatar>("#FFF#GGGGGG#ff0000#00FF00");
    for (const int column : {0, 1, 2}) EXPECT_EQ(cellOf(face, column, 0), QColor(Qt::white));
    EXPECT_EQ(cellOf(face, 3, 0), QColor(Qt::red));
    EXPECT_EQ(cellOf(face, 4, 0).alpha(), 0);
    EXPECT_EQ(cellOf(stage().add<Avatar>("##0000FF#"), 1, 0), QColor(Qt::white));
    // Chopping the closing hash sign costs the code its last cell, while the one before it stays.
    EXPECT_EQ(cellOf(stage().add<Avatar>(steve.chopped(1)), 7, 7).alpha(), 0);
    EXPECT_EQ(cellOf(stage().add<Avatar>(steve.chopped(1)), 6, 7), QColor(0x93, 0x59, 0x38));
    // One cell beyond the full square starts a ninth row.
    EXPECT_EQ(cellOf(stage().add<Avatar>(steve + "0000FF#"), 0, 8), QColor(Qt::blue));
}

TEST_F(AvatarTest, TheRoundFormLosesItsCornersAtAnySize) {
    for (const double cell : {3.75, 12.0}) {
        const auto& face = stage().add<RoundAvatar>(steve.toLower(), cell);
        // Nearly clear rather than fully clear, since smoothing at the rim can leave a trace.
        EXPECT_LT(cellOf(face, 7, 7).alpha(), 10);
        EXPECT_EQ(cellOf(face, 6, 4), QColor(Qt::white));
    }
}

TEST_F(AvatarTest, BuiltInCodesSurviveTheEditorAndAreFoundAgain) {
    for (const QString& name : avatar::getCachedAvatars()) {
        const auto pixels = avatar::pixelsOf(avatar::checkAvatarsById(name).value_or(""));
        // Goes from name to code to pixels, then back to a code that must match the built-in one
        // exactly to give the name again.
        EXPECT_EQ(avatar::checkAvatar(avatar::codeOf(pixels)), name);
    }
    // Names are matched with their case.
    EXPECT_FALSE(avatar::checkAvatarsById("Steve"));
}

TEST(AvatarPalette, RunsPassThroughTheirFixedColours) {
    const auto palette = avatar::colors();
    // An assertion that stops the test, because the positions below index up to 148.
    ASSERT_EQ(palette.size(), 148U);
    // Where each run begins and ends, and the colours that stand twice.
    const std::pair<int, QColor> stops[] = {
        {1, Qt::white},        {12, Qt::black},        {13, Qt::yellow},      {24, {200, 255, 70}},
        {25, {200, 255, 255}}, {29, Qt::cyan},         {36, {0, 100, 70}},    {37, {255, 255, 200}},
        {42, Qt::yellow},      {48, {80, 80, 0}},      {49, {255, 230, 190}}, {58, {100, 70, 0}},
        {59, {255, 230, 200}}, {70, {45, 35, 0}},      {71, {255, 220, 230}}, {82, {135, 15, 60}},
        {83, {255, 235, 235}}, {91, Qt::red},          {93, {70, 0, 0}},      {94, {255, 245, 225}},
        {104, {255, 110, 0}},  {105, {205, 245, 175}}, {114, {5, 50, 0}},     {115, {230, 240, 235}},
        {126, {0, 65, 25}},    {127, {175, 200, 245}}, {136, {0, 15, 50}},    {137, {250, 250, 255}},
        {148, {25, 35, 95}}};
    // Positions in the table count from one.
    for (const auto& [position, color] : stops) EXPECT_EQ(palette[position - 1], color) << position;

    std::vector<std::pair<int, int>> repeats;
    for (size_t later = 0; later < palette.size(); ++later) {
        EXPECT_EQ(palette[later].alpha(), 255);
        for (size_t earlier = 0; earlier < later; ++earlier) {
            if (palette[earlier] == palette[later]) repeats.emplace_back(earlier + 1, later + 1);
        }
    }
    // Ordered by the later position of each pair, as the outer loop finds them.
    EXPECT_EQ(repeats, (std::vector<std::pair<int, int>>{{15, 29}, {13, 42}, {21, 91}}));
}

}  // namespace
}  // namespace tollundra
