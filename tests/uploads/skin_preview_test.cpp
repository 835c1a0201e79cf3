/*
 * Runs previewSkin() on small skins written to temporary files and compares the corners of the
 * resulting children, in order. Each skin is one flat colour with a single texel painted over it,
 * so a case shows what that one texel changes.
 */
#include "uploads/skin_preview.h"

#include <gmock/gmock.h>

#include "support/core_fixture.h"

namespace tollundra::uploads {
namespace {

using SkinPreview = CoreTest;

TEST_F(SkinPreview, HasTheLimbsOfItsLayoutAndOnlyOverlaysThatArePainted) {
    struct Case {
        QSize size;
        QColor ground;
        QPoint texel;
        QColor paint;
        std::vector<QPointF> limbs;
    };
    const QPointF head(26, 0);
    const QPointF body(26, 8);
    // An overlay appears as a repeated corner. Red at (47, 15) doubles the head, while the same
    // texel with zero alpha does not. One column further, at 48, it misses the overlay, and flat
    // white alone does not count as painted.
    const std::vector<Case> cases{
        {{64, 32}, Qt::white, {47, 15}, Qt::red, {head, head, body, {22, 8}, {26, 20}}},
        {{64, 32}, Qt::transparent, {47, 15}, {255, 0, 0, 0}, {head, body, {22, 8}, {26, 20}}},
        {{64, 64}, Qt::white, {48, 15}, Qt::red, {head, body, {22, 8}, {26, 20}, {34, 8}, {30, 20}}},
        {{64, 64}, Qt::transparent, {52, 52}, Qt::red, {head, body, {22, 8}, {26, 20}, {34, 8}, {34, 8}, {30, 20}}},
        {{128, 64}, Qt::white, {52, 52}, Qt::red, {head, body}},
    };
    for (int number = 0; const Case& each : cases) {
        QImage skin(each.size, QImage::Format_ARGB32);
        skin.fill(each.ground);
        skin.setPixelColor(each.texel, each.paint);
        const File file = File::temporary(QString("skin%1.png").arg(++number));
        ASSERT_TRUE(file.writePng(skin));

        std::vector<QPointF> limbs;
        for (const auto& child : previewSkin(stage(), file).children()) limbs.push_back(child->bounds().topLeft());
        limbs.erase(limbs.begin());  // the ground
        EXPECT_EQ(limbs, each.limbs) << "case " << number;
    }
}

}  // namespace
}  // namespace tollundra::uploads
