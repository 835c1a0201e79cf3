// Pictures arrive as raw bodies, outside the script, and name their sender in headers.
#pragma once

#include "server/dispatch/subject.h"

namespace tollundra::server {

// Refuses with 403 unless USERID and USERIDENTIFIER are a player's and AUTHORIZE is the digest of the upload key. The
// body is still to be checked, with decodeImage().
User pictureSender(const Visit& visit);

}  // namespace tollundra::server
