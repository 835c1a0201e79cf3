// One picture of a slideshow.
#pragma once

#include "platform/files.h"

namespace tollundra {

struct SlideImage {
    File path;     // As shown in the strip. The slideshow rewrites it: for a missing file, and for a skin.
    File fpath;    // At full size, for the viewer.
    QString vids;  // The page that plays it, when the picture stands for a video.

    // For whoever downloads the picture.
    bool hasImage = false;
    bool hasDownloaded = false;
};

// What stands in for a picture that is missing.
inline File noImageFile() { return File::asset("noImage.jpg"); }

}  // namespace tollundra
