// What carries requests. Every request of the app passes through the one transport, so tests put theirs here.
#pragma once

#include "platform/net/http.h"

namespace tollundra {

class Transport {
public:
    virtual ~Transport() = default;

    // Calls `onReply` exactly once, from the event loop, unless the transport is destroyed first.
    virtual void send(const HttpRequest& request, ReplyHandler onReply, UploadProgressHandler onProgress) = 0;
};

}  // namespace tollundra
