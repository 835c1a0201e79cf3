// Requests to a companion server, whichever process it runs in. They block, without running the event loop.
#pragma once

#include <QTcpSocket>
#include <chrono>

#include "support/community.h"

namespace tollundra {

struct ServerClient {
    // A key "udid" travels as the app sends it.
    ServerReply call(const QString& action, const QJsonObject& params = {}, const Player& as = {}) const;
    ServerReply get(const QString& path) const;
    ServerReply post(const QString& path, const QByteArray& body, const QMap<QString, QString>& headers = {}) const;
    ServerReply send(const char* method, const QString& path, const QByteArray& body,
                     const QMap<QString, QString>& headers) const;
    ServerReply sendRaw(const QByteArray& request) const;
    // What call() sends.
    QByteArray callRequest(const QString& action, const QJsonObject& params = {}, const Player& as = {}) const;
    // What send() sends.
    QByteArray request(const char* method, const QString& path, const QByteArray& body,
                       const QMap<QString, QString>& headers) const;

    QString site;
    // How long a request may wait for its reply, which is then empty.
    std::chrono::milliseconds patience = std::chrono::seconds(20);
};

// Connects to the server from 127.0.0.<host>, which a server on loopback tells apart from the other such addresses.
// Returns whether it connected.
bool connectFrom(QTcpSocket& socket, const QString& site, int host);

// The headers with which `sender` posts a profile picture, or the first picture of an upload.
QMap<QString, QString> pictureHeaders(const Player& sender, qint64 uploadId = 0);

}  // namespace tollundra
