/*
 * Pairs an upload's thumbnail file with its uncached address as a picture source, and shows such a
 * source with a fallback image and a half-transparent spinner.
 */
#include "uploads/rows/thumbnail.h"

#include "core/records/upload_images.h"

namespace tollundra::uploads {

PictureSource thumbnailSource(const UploadRecord& upload) {
    return {thumbnailFile(upload), {uncached(thumbnailUrl(upload))}};
}

Thumbnail::Thumbnail(PictureSource& source, double width, double height)
    : RemotePicture(source, width, height,
                    {.missing = "missingthumbnail.png", .spinnerScale = 0.9, .spinnerAlpha = 0.5}) {}

}  // namespace tollundra::uploads
