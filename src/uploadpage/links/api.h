// Looking up what links lead to.
#pragma once

#include "core/network/request.h"
#include "core/records/user_summary.h"

namespace tollundra::uploadpage::api {

void getUploadNameById(Owner owner, const QString& id, OnReply<QString> done);
void getNicknameByUsertag(Owner owner, const QString& usertag, OnReply<QString> done);

// A reply that cannot be read names nobody.
void getUserByUsertag(Owner owner, const QString& usertag, OnReply<std::vector<UserSummary>> done, OnFailure failed);

// `onInvalidId` runs when the video service says that no video can have this id. Any other failure is silent.
void getVideoTitle(const Owner& owner, const QString& id, OnReply<QString> done, std::function<void()> onInvalidId);

}  // namespace tollundra::uploadpage::api
