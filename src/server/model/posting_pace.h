// The host's limits on how often a player posts. The app keeps them before it sends anything; the server keeps them as
// well, a little looser, so that a client that ignores them is refused and the app never is. Each call refuses with
// 429 what its limit does not allow.
#pragma once

#include "server/model/users.h"

namespace tollundra::server {

// Before an upload is posted. Only completed uploads count against the host's number, since the app counts only those;
// an app posts again after its pictures failed to arrive, so posts that were never completed count against a few
// times that number.
void paceUpload(const Context& context, const User& poster);

}  // namespace tollundra::server
