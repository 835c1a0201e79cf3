// Pictures arrive as raw bodies, outside the script, and name their sender in headers.
#pragma once

#include "server/dispatch/subject.h"

namespace tollundra::server {

// Refuses with 403 unless USERID and USERIDENTIFIER are a player's and AUTHORIZE is the digest of the upload key. The
// body is still to be checked, with decodeImage().
User pictureSender(const Visit& visit);

// The app sends a photo that is too heavy to its image host first, and posts it only once it is light enough.
enum class PictureSending { ToShrink, AsPosted };

// The largest file that the app sends so, by the settings it is given, and at most kPictureBodyLimit.
qsizetype sendableSize(const Content& content, PictureSending sending);

}  // namespace tollundra::server
