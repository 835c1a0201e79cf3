/*
 * Carries requests over Qt's network manager. send() translates and starts a request, then hangs
 * its handlers on the reply object. Aborted and failed transfers also end in the finished signal,
 * so outcomeOf() is the one place that decides what the caller gets.
 */
#include "platform/net/network_transport.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace tollundra {
namespace {

QNetworkRequest translate(const HttpRequest& request) {
    QNetworkRequest translated{QUrl(request.url)};
    translated.setTransferTimeout(static_cast<int>(request.timeout.count()));
    translated.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    if (request.inBackground) translated.setPriority(QNetworkRequest::LowPriority);
    if (request.method == HttpMethod::Post) {
        // Set before the loop, so that a Content-Type among the request's own headers replaces it.
        translated.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    }
    for (const auto& [name, value] : request.headers.asKeyValueRange()) {
        // A line break in a value would otherwise end the header early and start another.
        translated.setRawHeader(name.toUtf8(), QString(value).remove('\r').remove('\n').toUtf8());
    }
    return translated;
}

QNetworkReply* start(QNetworkAccessManager& network, const HttpRequest& request) {
    if (request.method == HttpMethod::Post) return network.post(translate(request), request.body);
    if (request.method == HttpMethod::Delete) return network.deleteResource(translate(request));
    return network.get(translate(request));
}

HttpReply outcomeOf(QNetworkReply& reply, qint64 limit) {
    // A transfer that breaks off keeps the status it began with. Qt numbers such errors below those of a status.
    const bool brokeOff = reply.error() != QNetworkReply::NoError && reply.error() < QNetworkReply::ContentAccessDenied;
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A 404 comes with an error too, but passes both tests and keeps its status and body. A
    // protocol error during a 200 yields status 0 instead.
    const bool failedAfterSuccess = reply.error() != QNetworkReply::NoError && status < 400;
    if (brokeOff || failedAfterSuccess || reply.bytesAvailable() > limit) return {};
    return {status, reply.readAll()};
}

}  // namespace

NetworkTransport::NetworkTransport() : network_(std::make_unique<QNetworkAccessManager>()) {
    network_->setAutoDeleteReplies(true);
}

NetworkTransport::~NetworkTransport() {
    // Cuts the handlers off first, so that nothing the replies signal while the manager is torn
    // down reaches an onReply.
    for (auto* reply : network_->findChildren<QNetworkReply*>()) QObject::disconnect(reply, nullptr, reply, nullptr);
}

void NetworkTransport::send(const HttpRequest& request, ReplyHandler onReply, UploadProgressHandler onProgress) {
    QNetworkReply* reply = start(*network_, request);
    // Copied, because the lambdas below run after `request` may have gone.
    const qint64 limit = request.replyLimit;

    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, limit] {
        // Nothing is read before the end, so the bytes available are all that have come so far.
        if (reply->bytesAvailable() > limit) reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::uploadProgress, reply,
                     [onProgress = std::move(onProgress)](qint64 sent, qint64 total) {
                         // Qt may report a total of 0 or -1; dropping those lets a handler divide
                         // by the total.
                         if (onProgress && total > 0) onProgress(sent, total);
                     });
    QObject::connect(reply, &QNetworkReply::finished, reply,
                     [reply, limit, onReply = std::move(onReply)] { onReply(outcomeOf(*reply, limit)); });
}

bool NetworkTransport::isIdle() const {
    // Finished replies can linger among the children until Qt deletes them, so being present does
    // not count as busy.
    return std::ranges::all_of(network_->findChildren<QNetworkReply*>(), &QNetworkReply::isFinished);
}

}  // namespace tollundra
