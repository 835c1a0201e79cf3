/*
 * Chooses the banner for an upload in a given list and supplies its image and width. bannerOf
 * tests in order of precedence and stops at the first match, so an upload gets one banner at most.
 */
#include "uploads/rows/upload_banner.h"

#include "uploads/sections.h"

namespace tollundra::uploads {
namespace {

constexpr double kHeight = 10;

struct Look {
    const char* image;
    double width;
};

const Look& lookOf(BannerKind kind) {
    // Rows follow the order of BannerKind, whose value is the index. A kind added without a row
    // makes at() throw.
    static constexpr std::array<Look, 5> kLooks{{{"stickybanner.png", 41},
                                                 {"featuredbanner.png", 52},
                                                 {"pendingbanner.png", 49},
                                                 {"approvedbanner.png", 54},
                                                 {"newbanner.png", 35}}};
    return kLooks.at(static_cast<size_t>(kind));
}

}  // namespace

std::optional<BannerKind> bannerOf(const UploadRecord& upload, const QString& section, bool isNew) {
    using namespace section;
    if (upload.userStickied) return BannerKind::Sticky;

    // In a section not listed here a featured upload goes on to the tests below, and may still be
    // marked as new.
    const QStringList marksFeatured{kAll, kWhatsHot, kStream, kHistory, kFavorites, kMySeeds, kUserSeeds};
    if (upload.status == UploadStatus::Featured && marksFeatured.contains(section)) return BannerKind::Featured;

    if (section == kMySeeds && upload.status == UploadStatus::Pending) return BannerKind::Pending;
    if (section == kMySeeds && upload.status == UploadStatus::Approved) return BannerKind::Approved;
    if (section != kMySeeds && section != kUserSeeds && isNew) return BannerKind::New;
    return std::nullopt;
}

UploadBanner::UploadBanner(BannerKind kind) : Image(lookOf(kind).image, lookOf(kind).width, kHeight) {}

}  // namespace tollundra::uploads
