// The road to a user's profile: `screen.goDeeper(screens::kProfile, profileKeys(user))`.
#pragma once

#include "core/navigation.h"
#include "core/records/user_summary.h"
#include "framework/screen_names.h"

namespace tollundra {

// The profile's level, but for `prevScene`.
inline SceneValues profileKeys(const UserSummary& user) {
    return {.fetchAvtr = user.avatar,
            .fetchBios = user.bios,
            .fetchNick = user.nickname,
            .fetchUdid = user.udid,
            .page = screens::kProfile};
}

}  // namespace tollundra
