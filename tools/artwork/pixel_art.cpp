/*
 * Paints the layers that are made of blocks or pixels. A scene is generated from the number in the
 * layer's subject and its options, then fitted to the real pixels of the area. An avatar is looked
 * up by name and enlarged from 8 x 8 pixels.
 */
#include "artwork/layers.h"
#include "protocol/avatar_codes.h"
#include "scenery/scenery.h"

namespace tollundra::artwork {
namespace {

/// `names` are in the order of the enumeration.
template <typename Enum>
std::optional<Enum> choice(const Layer& layer, const QString& key, const QString& names) {
    if (!layer.options.contains(key)) return std::nullopt;
    const auto index = names.split(' ').indexOf(layer.options[key]);
    if (index < 0) throw Mistake(key + " is one of: " + names);
    // The position is the value: light=sunset is second in its list and gives 1.
    return static_cast<Enum>(index);
}

}  // namespace

void paintScene(Canvas& canvas) {
    const Layer& layer = canvas.layer();
    const scenery::Scene scene{
        choice<scenery::Biome>(
            layer, "biome", "plains forest desert snow jungle swamp mesa islands mountains mushroom blossom volcanic"),
        choice<scenery::Feature>(layer, "feature",
                                 "none lake cave village house castle tower lighthouse temple windmill ship"),
        choice<scenery::Daylight>(layer, "light", "day sunset night")};
    // Blocks need a few pixels each, so a small scene is painted larger and scaled down.
    const QSize pixels = canvas.painter().transform().mapRect(canvas.area()).size().toSize();
    // Keeps the proportions: 100 x 50 is painted at 640 x 320, while 1280 x 640 stays as it is.
    const QSize painted = pixels.expandedTo(pixels.scaled(640, 640, Qt::KeepAspectRatio));
    const QImage picture = scenery::landscape(static_cast<std::uint32_t>(toNumber(layer.subject)), painted, scene);
    canvas.painter().drawImage(canvas.area(), picture.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void paintAvatar(Canvas& canvas) {
    constexpr int kSide = 8;
    const auto avatars = builtInAvatars();
    const auto avatar = std::ranges::find(avatars, QStringView(canvas.layer().subject), &BuiltInAvatar::name);
    if (avatar == avatars.end()) throw Mistake("no built-in avatar named " + canvas.layer().subject);

    // Hexadecimal colours, row by row: field 10 is column 2 of row 1. The code must hold at least
    // 64 fields.
    const auto fields = avatar->code.split(u'#');
    QImage face(kSide, kSide, QImage::Format_RGB32);
    for (int i = 0; i < kSide * kSide; ++i) face.setPixel(i % kSide, i / kSide, fields[i].toUInt(nullptr, 16));
    // Smoothing would blur the enlarged pixels into each other.
    canvas.painter().setRenderHint(QPainter::SmoothPixmapTransform, false);
    canvas.painter().drawImage(canvas.square(), face);
}

}  // namespace tollundra::artwork
