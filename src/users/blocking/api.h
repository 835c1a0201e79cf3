// The server actions behind the lists of blocked and ignored users.
#pragma once

#include "core/network/request.h"
#include "users/blocking/restriction_list.h"

namespace tollundra::users::api {

RestrictedUser parseRestrictedUser(const QJsonObject& record);

void fetchRestricted(Owner owner, Restriction kind, OnReply<std::vector<RestrictedUser>> done);
void get_users_to_block_or_ignore(Owner owner, const QString& searchString, OnReply<std::vector<RestrictedUser>> done);
void saveRestricted(Owner owner, Restriction kind, const RestrictionList& list, std::function<void()> done,
                    OnFailure failed);

}  // namespace tollundra::users::api
