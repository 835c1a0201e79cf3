// The server action of the screen "More".
#pragma once

namespace tollundra::media::api {

// Tells the server that the logged-in moderator has begun a mail to the support.
void hasEmailedExpress();

}  // namespace tollundra::media::api
