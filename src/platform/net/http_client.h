// What stands behind http.h: the address gate, the binding to owners, and the downloads that are under way.
#pragma once

#include <QObject>
#include <map>

#include "platform/listeners.h"
#include "platform/net/transport.h"

namespace tollundra {

class HttpClient {
public:
    explicit HttpClient(Transport& transport) : transport_(transport) {}

    void send(const Owner& owner, const HttpRequest& request, ReplyHandler onReply, UploadProgressHandler onProgress);
    void download(Owner owner, const QString& url, const File& target, std::function<void(bool)> onDone);

private:
    using DownloadKey = std::pair<QString, QString>;  // address and path

    Transport& transport_;
    std::map<DownloadKey, Listeners<void(bool)>> downloads_;
    QObject refusals_;  // Ends the refusals that are still queued when the client goes.
    Lifetime lifetime_;
};

}  // namespace tollundra
