/*
 * Paints a list of picture descriptions in parallel. Each distinct motif first becomes a key of
 * the map, then one task of a thread pool paints, encodes and stores its picture in that entry.
 * The seed is computed from the motif, so equal motifs lead to equal seeds in every run.
 */
#include "server/sample/gallery.h"

#include <QPainter>
#include <QThreadPool>

#include "server/storage/images.h"

namespace tollundra::server {
namespace {

constexpr QSize kPictureSize(800, 460);

std::uint32_t seedOf(const Motif& motif) {
    const int scene = static_cast<int>(motif.biome) * scenery::kFeatureCount + static_cast<int>(motif.feature);
    // Scene 7 gives 1007 as variant 0 and 2007 as variant 1; seeds of different scenes and
    // variants stay distinct while there are at most 1000 scenes. The kind is left out.
    return 1000 * (motif.variant + 1) + scene;
}

// A face as a wall of blocks in front of a landscape.
QImage portrait(std::uint32_t seed, const scenery::Scene& scene) {
    constexpr int kBlock = 40;
    constexpr QColor kJoint(0, 0, 0, 45);
    constexpr QColor kShadow(0, 0, 0, 90);
    const QImage face = scenery::face(seed);
    QImage picture = scenery::landscape(seed, kPictureSize, scene);
    QRect wall(QPoint(), face.size() * kBlock);
    wall.moveCenter(picture.rect().center());

    QPainter painter(&picture);
    painter.fillRect(wall.translated(kBlock / 4, kBlock / 4), kShadow);
    painter.drawImage(wall, face);
    // One loop draws both sets of joints by the width alone, which relies on a square face.
    for (int offset = 0; offset < wall.width(); offset += kBlock) {
        painter.fillRect(wall.left() + offset, wall.top(), 2, wall.height(), kJoint);
        painter.fillRect(wall.left(), wall.top() + offset, wall.width(), 2, kJoint);
    }
    return picture;
}

QImage paint(const Motif& motif) {
    const std::uint32_t seed = seedOf(motif);
    const scenery::Scene scene{motif.biome, motif.feature};
    switch (motif.kind) {
        case Motif::Kind::Skin: return scenery::skin(seed);
        case Motif::Kind::Building: return scenery::building(seed, kPictureSize, scene);
        case Motif::Kind::Portrait: return portrait(seed, scene);
        case Motif::Kind::Landscape: break;
    }
    return scenery::landscape(seed, kPictureSize, scene);
}

}  // namespace

Gallery paintGallery(const std::vector<Motif>& motifs) {
    Gallery gallery;
    // All keys exist before the first task starts: the tasks hold references to entries, and the
    // map itself must not change while they write.
    for (const Motif& motif : motifs) gallery.try_emplace(motif);

    QThreadPool painters;
    for (auto& entry : gallery) {
        painters.start([&entry] {
            const QImage image = paint(entry.first);
            const auto format = isSkin(image) ? QImage::Format_ARGB32 : QImage::Format_RGB32;
            entry.second = UploadPicture::prepare(encodeImage(image.convertToFormat(format)));
        });
    }
    // The tasks write into gallery, so it cannot be handed out earlier.
    painters.waitForDone();
    return gallery;
}

}  // namespace tollundra::server
