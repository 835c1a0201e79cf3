// The transport that uses the real network. Redirects stay on http and https, and certificates are checked.
#pragma once

#include "platform/net/transport.h"

class QNetworkAccessManager;

namespace tollundra {

class NetworkTransport final : public Transport {
public:
    NetworkTransport();
    ~NetworkTransport() override;

    void send(const HttpRequest& request, ReplyHandler onReply, UploadProgressHandler onProgress) override;
    // Whether every request has had its reply.
    bool isIdle() const;

private:
    std::unique_ptr<QNetworkAccessManager> network_;
};

}  // namespace tollundra
