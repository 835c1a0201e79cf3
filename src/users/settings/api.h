// The server actions by which users change their own account.
#pragma once

#include "core/network/request.h"

namespace tollundra::users::api {

enum class Renaming { Done, TooSoon, Taken, Profane, Empty, Unknown };

void updateNickname(Owner owner, const QString& nickname, OnReply<Renaming> done, OnFailure failed);
void updateUsertag(Owner owner, const QString& usertag, OnReply<Renaming> done, OnFailure failed);

// A reply of the wrong shape is passed over without an alert.
void getBios(Owner owner, OnReply<QString> done);
// `done` hears whether the server has stored the text.
void updateBios(Owner owner, const QString& bios, OnReply<bool> done, OnFailure failed);

void upload_avatar(Owner owner, const QString& code, std::function<void()> done, OnFailure failed);

// The reply is not awaited.
void updateStatusBadge(bool shown);

}  // namespace tollundra::users::api
