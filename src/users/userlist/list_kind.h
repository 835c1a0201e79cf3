// The four lists of users, and what each asks and says.
#pragma once

#include "core/navigation.h"

namespace tollundra::users {

enum class UserListKind { Followers, Following, Found, Flagged };

UserListKind userListKindOf(const SceneProperties& query);

QString loadingTextOf(const SceneProperties& query);
QString emptyTextOf(const SceneProperties& query);

}  // namespace tollundra::users
