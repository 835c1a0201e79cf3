// The server actions behind the side menu and the banner.
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "platform/lifetime.h"

namespace tollundra::api {

struct FollowCounts {
    qint64 followers = 0;
    qint64 following = 0;
};

struct SideMenuInfo {
    int pms = 0;  // unread private messages
    FollowCounts counts;
};

struct BannerImage {
    QString name;  // without its extension
    QString link;
};

struct BannerImages {
    std::optional<QString> constantLink;  // When set, one fixed image shows in place of the rotating ones.
    std::vector<BannerImage> rotating;
};

// A reply of the wrong shape is passed over without an alert.
void getSideMenuInfo(const Owner& owner, std::function<void(const SideMenuInfo&)> onInfo);
// The count is empty when the reply is no number.
void getReportsCount(const Owner& owner, std::function<void(std::optional<qint64>)> onCount);

void check_banner_images(const Owner& owner, std::function<void(const BannerImages&)> onImages);
void tapped_ad();

}  // namespace tollundra::api
