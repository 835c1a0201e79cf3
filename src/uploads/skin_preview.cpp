#include "uploads/skin_preview.h"

#include "core/globals.h"
#include "platform/display/image.h"
#include "platform/display/shapes.h"
#include "protocol/pictures.h"

namespace tollundra::uploads {
namespace {

// Each layout has all the limbs of those before it.
enum class Layout { Unknown, Classic, Square };

struct Limb {
    Layout since;
    QRect region;
    QPoint target;
    bool isOverlay = false;
};

// Back to front.
constexpr std::array<Limb, 12> kLimbs{{
    {Layout::Unknown, {8, 8, 8, 8}, {26, 0}},          // head
    {Layout::Unknown, {40, 8, 8, 8}, {26, 0}, true},   // hat
    {Layout::Unknown, {20, 20, 8, 12}, {26, 8}},       // body
    {Layout::Square, {20, 36, 8, 12}, {26, 8}, true},  // jacket
    {Layout::Classic, {44, 20, 4, 12}, {22, 8}},       // right arm
    {Layout::Square, {44, 36, 4, 12}, {22, 8}, true},  // right sleeve
    {Layout::Classic, {4, 20, 4, 12}, {26, 20}},       // right leg
    {Layout::Square, {4, 36, 4, 12}, {26, 20}, true},  // right trouser leg
    {Layout::Square, {36, 52, 4, 12}, {34, 8}},        // left arm
    {Layout::Square, {52, 52, 4, 12}, {34, 8}, true},  // left sleeve
    {Layout::Square, {20, 52, 4, 12}, {30, 20}},       // left leg
    {Layout::Square, {4, 52, 4, 12}, {30, 20}, true},  // left trouser leg
}};

Layout layoutOf(QSize size) {
    if (!isSkinSize(size)) return Layout::Unknown;
    return size.width() == size.height() ? Layout::Square : Layout::Classic;
}

// Skins without transparency fill what they leave unused with the colour of their corner.
bool isBlank(const QImage& region, QRgb corner) {
    QImage blank(region.size(), region.format());
    blank.fill(corner);
    return region == blank;
}

}  // namespace

Group& previewSkin(Group& parent, const File& texture) {
    // Premultiplied, so that all transparent texels are equal.
    const QImage skin = readPicture(texture).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QSizeF size = globals().slideViewSize;

    auto& preview = parent.add<Group>();
    preview.add<Rect>(size.width(), size.height(), kTransparent);
    for (const Limb& limb : kLimbs) {
        if (limb.since > layoutOf(skin.size()) || !skin.rect().contains(limb.region)) continue;
        const QImage texels = skin.copy(limb.region);
        if (limb.isOverlay && isBlank(texels, skin.pixel(0, 0))) continue;
        preview.add<Image>(At::topLeft(limb.target.x(), limb.target.y()), texels, texels.width(), texels.height())
            .setPixelArt(true);
    }
    preview.place(At::center(screenWidth() / 2, screenHeight() / 2));
    return preview;
}

}  // namespace tollundra::uploads
