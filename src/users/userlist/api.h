// The server actions of the user lists.
#pragma once

#include "core/network/request.h"
#include "core/records/listed_user.h"
#include "framework/lists/pager.h"

namespace tollundra::users {

using UserPage = RecordPage<ListedUser>;

namespace api {

// With the action of the list that `query` describes.
void getUserPage(const Owner& owner, const SceneProperties& query, PageRange range, OnReply<UserPage> done);

}  // namespace api
}  // namespace tollundra::users
