// The icon of a section, a platform or an outside app, which start-up downloads.
#pragma once

#include "platform/display/image.h"

namespace tollundra {

// Shows the pickaxe until the file has arrived.
class DownloadedIcon : public Image {
public:
    DownloadedIcon(const File& file, double size);
};

}  // namespace tollundra
