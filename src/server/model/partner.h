// Likes for the partner minigame server.
#pragma once

#include "server/model/users.h"

namespace tollundra::server {

// Tells whether the player likes it now.
bool togglePartnerLike(const Context& context, const User& user);

}  // namespace tollundra::server
