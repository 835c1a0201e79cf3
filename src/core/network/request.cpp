/*
 * Turns a Request into an HTTP call and judges the reply. All sending goes through
 * network_request(): httpRequestFor() builds the call, payloadOf() its parameters, and a Pending
 * keeps the options, the session and the owner until the reply arrives. The reply is then
 * accepted, dropped in silence, or reported through `failed` and an alert.
 */
#include "core/network/request.h"

#include "core/core.h"
#include "platform/device/build_settings.h"
#include "platform/device/device_facts.h"
#include "platform/net/http.h"
#include "protocol/escaping.h"
#include "protocol/json.h"
#include "protocol/scrambling.h"

namespace tollundra {
namespace {

QByteArray payloadOf(const Request& request) {
    QJsonObject payload = request.params;
    if (!payload.contains("identifier")) payload["identifier"] = deviceFacts().identifier;
    // Taken out of the payload, because the id is sent under the key that the build settings name.
    // A caller's own `udid` wins over the one in globals().
    const QJsonValue udid = payload.take("udid");
    payload[buildSettings().udidRequestKey] = udid.isUndefined() ? globals().udid : udid;

    const QByteArray text = json::serialize(payload);
    return request.options.hash ? b64hash(text) : text;
}

HttpRequest httpRequestFor(const Request& request) {
    const RequestOptions& options = request.options;
    const QString url = options.nurl.isEmpty() ? buildSettings().appScriptFile : options.nurl;
    if (options.type == RequestOptions::Type::Get) return {.url = url};
    return {.url = url,
            .method = HttpMethod::Post,
            .headers = options.headers,
            .body = encodeForm({request.action, payloadOf(request)}),
            .timeout = options.timeout.value_or(appInfo().networkTimeout)};
}

void showFailure(const RequestOptions& options) {
    if (!options.showErrorMsg) return;
    const FailureMessage message = options.failmsg.value_or(FailureMessage{
        "Oops!",
        "Seems like there was an internet connection error, if this error is consistent double check your connection "
        "or try again in a few minutes."});
    creator::showAlert(message.header, message.text);
}

// A request that is under way.
struct Pending {
    RequestOptions options;
    // The session at the time of sending, to be compared with the one at the time of the reply.
    int session;
    Owner owner;
    Callback<bool(const QByteArray&)> accept;
    Callback<void()> failed;

    void operator()(const HttpReply& reply) const {
        // Unscrambled first, so that `accept` and the log both see plain text.
        const QByteArray body = options.hashed ? b64unhash(reply.body) : reply.body;
        if (deviceFacts().environment == "simulator") {
            qDebug() << body << "status" << reply.status << "session" << session << "of" << globals().session;
        }
        const bool isAwaited = accept && (options.dontCheckSession || session == globals().session);
        // A request sent in session 4 whose good reply arrives in session 5 ends here without
        // being parsed, unless dontCheckSession is set. A bad status never reaches `accept` and
        // goes on to the failure below, whatever the session.
        if (reply.isOk() && (!isAwaited || accept(body))) return;
        // Whoever asked and has since gone hears nothing, and nobody is told of its failure.
        if (owner.hasDied()) return;
        // The owner hears of the failure before the alert is shown.
        failed();
        showFailure(options);
    }
};

}  // namespace

Request Request::get(const QString& url, RequestOptions options) {
    // The address and the type override whatever `options` held; the rest is kept.
    options.nurl = url;
    options.type = RequestOptions::Type::Get;
    return {.options = std::move(options)};
}

namespace creator {

void network_request(Owner owner, const Request& request, std::function<bool(const QByteArray&)> accept,
                     OnFailure failed) {
    // A GET has no action to name, so only a POST is turned away for lacking one, before anything
    // is sent.
    if (request.action.isEmpty() && request.options.type == RequestOptions::Type::Post) {
        qWarning("Missing url-variable");
        return;
    }
    // The call hangs on Core's lifetime and not on the owner's, which is why Pending asks for
    // itself whether the owner has died.
    sendRequest(
        Core::current().lifetime, httpRequestFor(request),
        Pending{request.options, globals().session, owner, {owner, std::move(accept)}, {owner, std::move(failed)}});
}

void send(Owner owner, const Request& request, std::function<void()> success, OnFailure failed) {
    // Returns true for any body, so only the status can make such a request fail.
    auto accept = [success = std::move(success)](const QByteArray&) {
        if (success) success();
        return true;
    };
    network_request(std::move(owner), request, std::move(accept), std::move(failed));
}

void send(const Request& request) { network_request({}, request, {}); }

}  // namespace creator
}  // namespace tollundra
