/*
 * Writes HTTP requests by hand and sends each over a socket of its own. call() wraps an action as
 * a scrambled form field, get() and post() go through send(), and all of them end in sendRaw(),
 * which also takes bytes a test has made itself. Each request asks the server to close the
 * connection, and that close marks the end of the reply.
 */
#include "support/server_client.h"

#include <QNetworkProxy>
#include <QTcpSocket>
#include <QUrl>

#include "protocol/constants.h"
#include "protocol/escaping.h"
#include "protocol/json.h"
#include "protocol/pictures.h"
#include "protocol/scrambling.h"

namespace tollundra {
namespace {

// Bounds only connectFrom(); requests wait as long as the client's patience.
constexpr int kReplyTimeoutMs = 20000;

}  // namespace

ServerReply ServerClient::call(const QString& action, const QJsonObject& params, const Player& as) const {
    return sendRaw(callRequest(action, params, as));
}

// The player's own keys go in first, so params can replace them: a "udid" in params is renamed to
// kPlayerKey and overrides as.udid. The action is the name of the form field, the scrambled JSON
// its value.
QByteArray ServerClient::callRequest(const QString& action, const QJsonObject& params, const Player& as) const {
    QJsonObject payload{{"identifier", as.identifier}, {kPlayerKey, as.udid}};
    for (const QString& key : params.keys()) payload.insert(key == "udid" ? kPlayerKey : key, params[key]);
    return request("POST", kScriptPath, encodeForm({action, b64hash(json::serialize(payload))}), {});
}

ServerReply ServerClient::get(const QString& path) const { return send("GET", path, {}, {}); }

ServerReply ServerClient::post(const QString& path, const QByteArray& body,
                               const QMap<QString, QString>& headers) const {
    return send("POST", path, body, headers);
}

ServerReply ServerClient::send(const char* method, const QString& path, const QByteArray& body,
                               const QMap<QString, QString>& headers) const {
    return sendRaw(request(method, path, body, headers));
}

// The path comes without its leading slash, which is added here. All four values are filled in by
// one arg() call, so a %20 in the path is not mistaken for a place marker.
QByteArray ServerClient::request(const char* method, const QString& path, const QByteArray& body,
                                 const QMap<QString, QString>& headers) const {
    QString head = QString("%1 /%2 HTTP/1.1\r\nHost: %3\r\nConnection: close\r\nContent-Length: %4\r\n")
                       .arg(method, path, QUrl(site).authority(), QString::number(body.size()));
    for (const auto& [name, value] : headers.asKeyValueRange()) head += name + ": " + value + "\r\n";
    return head.toUtf8() + "\r\n" + body;
}

ServerReply ServerClient::sendRaw(const QByteArray& request) const {
    const QUrl url(site);
    QTcpSocket socket;
    socket.connectToHost(QHostAddress(url.host()), url.port());
    // Qt buffers what is written while the socket is still connecting.
    socket.write(request);
    socket.waitForDisconnected(static_cast<int>(patience.count()));

    const QByteArray reply = socket.readAll();
    const QByteArray headEnd = "\r\n\r\n";
    // Without the blank line that ends the head there is no usable reply, and the caller gets an
    // empty one.
    if (!reply.contains(headEnd)) return {};
    // The status is the three characters after the first space: "HTTP/1.1 404 Not Found" gives
    // 404.
    return {reply.mid(reply.indexOf(' ') + 1, 3).toInt(), reply.mid(reply.indexOf(headEnd) + headEnd.size())};
}

bool connectFrom(QTcpSocket& socket, const QString& site, int host) {
    const QUrl url(site);
    socket.setProxy(QNetworkProxy::NoProxy);
    // Must come before connecting, as it fixes the address the server sees: host 7 connects from
    // 127.0.0.7.
    socket.bind(QHostAddress(QString("127.0.0.%1").arg(host)));
    socket.connectToHost(QHostAddress(url.host()), url.port());
    return socket.waitForConnected(kReplyTimeoutMs);
}

QMap<QString, QString> pictureHeaders(const Player& sender, qint64 uploadId) {
    return {{"AUTHORIZE", uploadKeyDigest("")},
            {"USERID", sender.udid},
            {"USERIDENTIFIER", sender.identifier},
            {"FILEUPLOADID", QString::number(uploadId)},
            {"IMAGENR", "1"}};
}

}  // namespace tollundra
