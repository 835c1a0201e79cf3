// Where an upload's pictures lie on the site, and where the app keeps them. Pictures are numbered from 1.
#pragma once

#include "core/records/upload_record.h"
#include "platform/files.h"

namespace tollundra {

QString imageUrl(const UploadRecord& upload, int number);
QString thumbnailUrl(const UploadRecord& upload);
QString videoStillUrl(const UploadRecord& upload, int number);

// The address with the current time added, so that no cache on the way serves an old file.
QString uncached(const QString& url);

enum class ImageSize { Shown, Full };

File imageFile(const UploadRecord& upload, int number, ImageSize size = ImageSize::Shown);
File thumbnailFile(const UploadRecord& upload);
File videoStillFile(const UploadRecord& upload, int number, ImageSize size = ImageSize::Shown);

}  // namespace tollundra
