// Inviting friends to follow the logged-in user.
#pragma once

namespace tollundra::users {

void inviteByMail();
void inviteOnTwitter();

}  // namespace tollundra::users
