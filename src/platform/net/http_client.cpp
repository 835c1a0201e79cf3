/*
 * Checks addresses before requests reach the transport, and merges downloads of one address to one
 * path. send() binds both handlers to their owner, and download() builds on it with the client's
 * own lifetime, so the file is written even if the asker has gone.
 */
#include "platform/net/http_client.h"

#include "platform/device/services.h"
#include "platform/net/address.h"

namespace tollundra {

void HttpClient::send(const Owner& owner, const HttpRequest& request, ReplyHandler onReply,
                      UploadProgressHandler onProgress) {
    const Callback<void(const HttpReply&)> deliver(owner, std::move(onReply));
    if (isWebAddress(request.url)) {
        transport_.send(request, deliver, Callback<void(qint64, qint64)>(owner, std::move(onProgress)));
    } else {
        // Queued, so that a refusal, like a real reply, does not arrive while the caller is still
        // inside send().
        QMetaObject::invokeMethod(
            &refusals_, [deliver] { deliver({}); }, Qt::QueuedConnection);
    }
}

void HttpClient::download(Owner owner, const QString& url, const File& target, std::function<void(bool)> onDone) {
    const DownloadKey key(url, target.path());
    const auto [entry, isNew] = downloads_.try_emplace(key);
    if (onDone) entry->second.add(std::move(owner), std::move(onDone));
    if (!isNew) return;

    const auto finish = [this, key, target](const HttpReply& reply) {
        // Taken out before the listeners hear of it: one that asks for the same download again
        // starts a new transfer.
        const auto finished = downloads_.extract(key);
        finished.mapped().notify(reply.isOk() && target.write(reply.body));
    };
    send(lifetime_, {.url = url, .inBackground = true}, finish, {});
}

void sendRequest(const Owner& owner, const HttpRequest& request, ReplyHandler onReply,
                 UploadProgressHandler onProgress) {
    services().http().send(owner, request, std::move(onReply), std::move(onProgress));
}

void download(Owner owner, const QString& url, const File& target, std::function<void(bool)> onDone) {
    services().http().download(std::move(owner), url, target, std::move(onDone));
}

}  // namespace tollundra
