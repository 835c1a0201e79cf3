// The small label beside an upload's title: "new", "featured" and the like.
#pragma once

#include "core/records/upload_record.h"
#include "platform/display/image.h"

namespace tollundra::uploads {

enum class BannerKind { Sticky, Featured, Pending, Approved, New };

// The banner that the upload has in the list of this section, if any.
std::optional<BannerKind> bannerOf(const UploadRecord& upload, const QString& section, bool isNew);

class UploadBanner : public Image {
public:
    explicit UploadBanner(BannerKind kind);
};

}  // namespace tollundra::uploads
