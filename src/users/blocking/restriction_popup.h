// The pop-ups in which the user keeps the lists of blocked and of ignored users.
#pragma once

#include "core/records/user_summary.h"
#include "platform/display/group.h"

namespace tollundra::users {

// Somebody to put on the list as soon as it has arrived, such as a comment's author.
struct PreAddedUser {
    UserSummary user;
    qint64 userid = 0;
};

// Each lies on top of `screen`, closes by itself and reports nothing.
namespace blockedusers {
void make(Group& screen, const std::optional<PreAddedUser>& preAdded = {});
}
namespace ignoredusers {
void make(Group& screen, const std::optional<PreAddedUser>& preAdded = {});
}

}  // namespace tollundra::users
