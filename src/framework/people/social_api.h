// The server actions about a user that several features send.
#pragma once

#include "core/network/request.h"
#include "core/records/listed_user.h"

namespace tollundra::api {

// Both toggle, and tell whether the user is followed, or flagged, now.
void user_subscribe(const Owner& owner, const QString& udid, OnReply<FollowState> done);
void flagUser(const Owner& owner, const UserSummary& user, const std::optional<QString>& notice, OnReply<bool> done,
              OnFailure failed, std::function<void()> onOtherReply);

}  // namespace tollundra::api
