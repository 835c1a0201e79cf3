// The players and uploads that a request names by id.
#pragma once

#include "server/dispatch/subject.h"
#include "server/model/uploads.h"

namespace tollundra::server {

// Both refuse with 404 when there is none. An upload that the caller may not see counts as none.
inline User namedPlayer(const Call& call, const char* key) {
    return found(findUser(call, call.params.text(key)), "player");
}

inline Upload namedUpload(const Call& call, const char* key = "seedid") {
    return visibleUpload(call, call.params.integer(key), call.caller);
}

}  // namespace tollundra::server
