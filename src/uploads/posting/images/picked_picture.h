// A picture that the user has picked for an upload, and the rules that it must pass.
#pragma once

#include <QSize>

#include "platform/files.h"

namespace tollundra::uploads {

struct PickedPicture {
    // Reads only the file's header. Empty for what is no JPEG or PNG, or claims an absurd size.
    static std::optional<PickedPicture> inspect(const File& file);

    bool isSkin() const;
    bool exceedsSizeLimit() const;
    // Too heavy to be sent or too large to be shown as it is.
    bool needsShrinking() const;

    File file;
    QSize size;  // in pixels
};

// A temporary file that does not exist yet, for the slot with this number.
File freeTempName(int slotNumber, const QString& extension);

}  // namespace tollundra::uploads
