// Whose profile is shown, and the measures that its parts share.
#pragma once

#include <cmath>

#include "core/globals.h"
#include "core/records/user_summary.h"
#include "core/viewer.h"
#include "framework/widgets/hand_over.h"
#include "platform/display/group.h"
#include "protocol/constants.h"
#include "protocol/pictures.h"

namespace tollundra::users {

struct ShownUser : UserSummary {
    bool isViewer() const { return tollundra::isViewer(udid); }
    bool isModeratedByViewer() const { return globals().moderator && !isViewer(); }
};

inline constexpr double kProfileMargin = 20;
// The page takes over from a control once the finger moves more vertically than sideways.
inline constexpr HandOver kInProfile = HandOver::vertical();

inline double bandHeight() {
    return std::floor(kProfilePictureRes.height() * screenWidth() / kProfilePictureRes.width());
}

inline QString userLink(const QString& usertag) { return kUrlScheme + ("u/" + usertag); }

}  // namespace tollundra::users
