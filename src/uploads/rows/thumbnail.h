// An upload's small picture at the left of a row.
#pragma once

#include "core/records/upload_record.h"
#include "framework/pictures/remote_picture.h"

namespace tollundra::uploads {

// Keep it in the row, so that drawing the row again downloads nothing.
PictureSource thumbnailSource(const UploadRecord& upload);

class Thumbnail : public RemotePicture {
public:
    static constexpr double kWidth = 134;
    static constexpr double kHeight = 74;

    explicit Thumbnail(PictureSource& source, double width = kWidth, double height = kHeight);
};

}  // namespace tollundra::uploads
