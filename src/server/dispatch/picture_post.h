// Pictures arrive as raw bodies, outside the script, and name their sender in headers.
#pragma once

#include "server/dispatch/subject.h"

namespace tollundra::server {

// Refuses with 403 unless USERID and USERIDENTIFIER are a player's and AUTHORIZE is the digest of the upload key. The
// body is still to be checked, with decodeImage().
User pictureSender(const Visit& visit);

// The app sends a photo that is too heavy to its image host first, and posts it only once it is light enough.
enum class PictureSending { ToShrink, AsPosted };

// Throws a 413 when the request's body is a larger file than the app would send, by the settings it is given.
void requireSendableSize(const Visit& visit, PictureSending sending);

}  // namespace tollundra::server
