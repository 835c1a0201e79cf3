// Decoded pictures at the sizes they are drawn, within a fixed budget. Notices a file that was rewritten.
#pragma once

#include <QCache>
#include <QHash>
#include <QImage>

#include "platform/display/mask.h"
#include "platform/files.h"
#include "platform/listeners.h"

namespace tollundra {

class PictureCache {
public:
    PictureCache();

    // The variant of a shipped image for a pixel ratio: the one that suits it, else the next lower, else any higher.
    // Other files have no variants.
    File variantFor(const File& file, double pixelRatio);

    std::optional<QSize> sizeOf(const File& file);
    QImage whole(const File& file);
    QImage scaled(const File& file, QSize size, Qt::TransformationMode mode);
    // At one unit a pixel.
    std::optional<Mask> mask(const File& file);

    // Hears the name of a shipped image that was asked for and does not exist, which is a fault of the build.
    Listeners<void(const QString&)> onMissingAsset;

private:
    // Names the file's present content; empty when there is no such file.
    QString keyOf(const File& file);
    bool assetExists(const QString& name);
    QImage decode(const File& file, const QString& key);

    QCache<QString, QImage> wholes_;
    QCache<QString, QImage> scaled_;
    QCache<QString, QSize> sizes_;
    QCache<QString, Mask> masks_;
    QHash<QString, bool> assets_;
};

}  // namespace tollundra
