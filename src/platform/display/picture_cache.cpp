/*
 * Decodes pictures and remembers the results at several stages: whole, scaled, measured and turned
 * into masks. Each lookup first turns the file into a key, and an empty key means there is nothing
 * to read. For files outside the assets the key changes when the file is replaced, so old entries
 * are no longer found and simply age out.
 */
#include "platform/display/picture_cache.h"

#include <sys/stat.h>

#include <QFile>
#include <QImageReader>
#include <array>

namespace tollundra {
namespace {

constexpr qsizetype kMegabyte = 1 << 20;

// Whole pictures are kept only to spare a second decoding when one is measured and then drawn.
constexpr qsizetype kWholeBudget = 8 * kMegabyte;
constexpr qsizetype kScaledBudget = 16 * kMegabyte;
// Sizes and masks are inserted at the default cost of 1, so these two budgets count entries, not
// bytes.
constexpr qsizetype kMostSizes = 4096;
constexpr qsizetype kMostMasks = 64;

QString withSuffix(QString name, const char* suffix) { return name.insert(name.lastIndexOf('.'), suffix); }

// The cache owns the copy and may delete it at once if it exceeds the whole budget. At 4 bytes a
// pixel, 2000 by 1500 takes 12,000,000 bytes, more than the 8,388,608 for whole pictures, so
// callers return their own image.
void keep(QCache<QString, QImage>& cache, const QString& key, const QImage& picture) {
    cache.insert(key, new QImage(picture), picture.sizeInBytes());
}

}  // namespace

PictureCache::PictureCache() : wholes_(kWholeBudget), scaled_(kScaledBudget), sizes_(kMostSizes), masks_(kMostMasks) {}

File PictureCache::variantFor(const File& file, double pixelRatio) {
    if (file.folder() != Folder::Assets) return file;

    using Suffixes = std::array<const char*, 3>;
    // The best match comes first, then the fallbacks: ratio 2 tries "@2x", the plain name, then
    // "@3x".
    const Suffixes suffixes = pixelRatio >= 2.5 ? Suffixes{"@3x", "@2x", ""}
                              : pixelRatio >= 2 ? Suffixes{"@2x", "", "@3x"}
                                                : Suffixes{"", "@2x", "@3x"};
    for (const char* suffix : suffixes) {
        const QString name = withSuffix(file.name(), suffix);
        if (assetExists(name)) return File::asset(name);
    }
    return file;
}

std::optional<QSize> PictureCache::sizeOf(const File& file) {
    const QString key = keyOf(file);
    if (key.isEmpty()) return std::nullopt;

    const QSize* known = sizes_.object(key);
    // A remembered empty size marks a file that failed to decode, so measuring it again costs no
    // second attempt while the entry lasts.
    const QSize size = known ? *known : decode(file, key).size();
    return size.isEmpty() ? std::nullopt : std::optional(size);
}

QImage PictureCache::whole(const File& file) { return decode(file, keyOf(file)); }

QImage PictureCache::scaled(const File& file, QSize size, Qt::TransformationMode mode) {
    const QString fileKey = keyOf(file);
    // The mode is part of the key because fast and smooth scaling give different pixels. A missing
    // file also gets a key here, but nothing is stored under it, as decode returns a null image.
    const QString key = fileKey + QString::asprintf(" %d %d %d", size.width(), size.height(), mode);
    if (const QImage* known = scaled_.object(key)) return *known;

    const QImage picture = decode(file, fileKey);
    if (picture.isNull()) return {};
    QImage result = picture.scaled(size, Qt::IgnoreAspectRatio, mode);
    keep(scaled_, key, result);
    return result;
}

std::optional<Mask> PictureCache::mask(const File& file) {
    const QString key = keyOf(file);
    if (key.isEmpty()) return std::nullopt;
    if (const Mask* known = masks_.object(key)) return *known;

    const QImage picture(file.path());
    if (picture.isNull()) return std::nullopt;
    // Stored at scale 1, so that one entry serves every scale a caller asks for.
    Mask mask = Mask::fromPicture(picture, 1);
    masks_.insert(key, new Mask(mask));
    return mask;
}

QString PictureCache::keyOf(const File& file) {
    if (file.folder() == Folder::Assets) {
        // The name alone is the key, so a shipped image is taken not to change while the app runs.
        if (assetExists(file.name())) return file.name();
        qWarning("No shipped image %s", qUtf8Printable(file.name()));
        onMissingAsset.notify(file.name());
        return {};
    }

    // QFileInfo tells times only to the millisecond, within which a file can be replaced.
    const QString path = file.path();
    struct stat status {};
    // Folders and other special files are treated like missing ones.
    if (::stat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISREG(status.st_mode)) return {};
    return path + QString(" %1 %2 %3.%4")
                      .arg(status.st_ino)
                      .arg(status.st_size)
                      .arg(status.st_mtim.tv_sec)
                      .arg(status.st_mtim.tv_nsec);
}

bool PictureCache::assetExists(const QString& name) {
    const auto known = assets_.constFind(name);
    // A negative answer is remembered too, so the file system is not asked again for the same
    // name.
    return known != assets_.cend() ? *known : *assets_.insert(name, File::asset(name).exists());
}

QImage PictureCache::decode(const File& file, const QString& key) {
    if (key.isEmpty()) return {};
    if (const QImage* known = wholes_.object(key)) return *known;

    QImageReader reader(file.path());
    reader.setDecideFormatFromContent(true);
    // Applies the orientation stored in the file, so the size recorded below is that of the turned
    // picture.
    reader.setAutoTransform(true);
    QImage picture = reader.read();
    // Without an alpha channel the format stays opaque, which Image::isOpaque relies on.
    picture.convertTo(picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    picture.setDevicePixelRatio(1);  // Qt reads one from "@2x" in the name.

    // Recorded even for a null image, whose empty size is what sizeOf reads as a failure.
    sizes_.insert(key, new QSize(picture.size()));
    if (!picture.isNull()) keep(wholes_, key, picture);
    return picture;
}

}  // namespace tollundra
