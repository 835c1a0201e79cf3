/*
 * Judges a picked file by its content, its dimensions and its size in bytes, and finds free names
 * for new ones.
 */
#include "uploads/posting/images/picked_picture.h"

#include <QImageReader>

#include "core/app_info.h"
#include "platform/device/device_facts.h"
#include "protocol/pictures.h"

namespace tollundra::uploads {
namespace {

int longestSide(QSize size) { return std::max(size.width(), size.height()); }

}  // namespace

std::optional<PickedPicture> PickedPicture::inspect(const File& file) {
    QImageReader reader(file.path());
    // The name proves nothing, as freeTempName() gets its extension before a picture has been
    // picked.
    reader.setDecideFormatFromContent(true);
    if (reader.format() != "jpeg" && reader.format() != "png") return std::nullopt;
    const QSize size = reader.size();
    // A size that the reader cannot tell is invalid and so counts as empty.
    if (size.isEmpty() || longestSide(size) > kLongestPictureSide) return std::nullopt;
    return PickedPicture{file, size};
}

bool PickedPicture::isSkin() const { return isSkinSize(size); }

bool PickedPicture::exceedsSizeLimit() const { return file.size() > appInfo().imageSizeLimit; }

bool PickedPicture::needsShrinking() const {
    const auto mostBytes = appInfo().maxImageUploadSize;
    // Without a byte limit from the app info, only the texture size decides.
    return (mostBytes && file.size() > *mostBytes) || longestSide(size) > deviceFacts().maxTextureSize;
}

File freeTempName(int slotNumber, const QString& extension) {
    // Slot 3 tries "3", then "13", then "113", until a name is free.
    for (QString part = QString::number(slotNumber);; part.prepend('1')) {
        File file = File::temporary("uploads-" + part + extension);
        if (!file.exists()) return file;
    }
}

}  // namespace tollundra::uploads
