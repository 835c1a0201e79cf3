#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>

#include "platform/net/address.h"
#include "support/platform_fixture.h"
#include "support/recording_services.h"

namespace tollundra {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Made for this test alone, for 127.0.0.1, to last a century.
constexpr char kTestKey[] = R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgVj5HNBIJJOUl6417
SLIxU7gbaWb/B5GkMQJ2xUE9OdyhRANCAAS6AtPiKYNP7+l/cAYc5Q39Gw7hwvrj
NBsPPPkmbSomConpG43Z/IhT3Kfx/oMnZ1GLCy54j+dMaDaWn4cbS4qS
-----END PRIVATE KEY-----)";
constexpr char kTestCertificate[] = R"(-----BEGIN CERTIFICATE-----
MIIBkDCCATagAwIBAgIUM/mC5nDOpAq7Ii/NlB8M5pfHitcwCgYIKoZIzj0EAwIw
FDESMBAGA1UEAwwJMTI3LjAuMC4xMCAXDTI2MTIyOTAyMzkxNloYDzIxMjYxMjA1
MDIzOTE2WjAUMRIwEAYDVQQDDAkxMjcuMC4wLjEwWTATBgcqhkjOPQIBBggqhkjO
PQMBBwNCAAS6AtPiKYNP7+l/cAYc5Q39Gw7hwvrjNBsPPPkmbSomConpG43Z/IhT
3Kfx/oMnZ1GLCy54j+dMaDaWn4cbS4qSo2QwYjAdBgNVHQ4EFgQUPO45357JOtwa
hJV1rnZB0V+qx2cwHwYDVR0jBBgwFoAUPO45357JOtwahJV1rnZB0V+qx2cwDwYD
VR0TAQH/BAUwAwEB/zAPBgNVHREECDAGhwR/AAABMAoGCCqGSM49BAMCA0gAMEUC
IQCfM80S5DdeBUQDkR8nFfqsUHAWbF53i1/JNzdqScfuuQIgBiun3BwmBcBkaQ1e
NEcvC2prIIV7iOFe8t/o4K2fLnU=
-----END CERTIFICATE-----)";

class Http : public PlatformTest {
protected:
    // A real listener on loopback, which answers with these raw bytes once it has heard `lastWords`.
    QString serve(const QByteArray& response, const QByteArray& lastWords = "\r\n\r\n") {
        auto* server = new QTcpServer(&servers_);
        server->listen(QHostAddress::LocalHost);
        QObject::connect(server, &QTcpServer::newConnection, [=, this] {
            QTcpSocket* socket = server->nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, [=, this] {
                heard += socket->readAll();
                if (!heard.endsWith(lastWords) || response.isEmpty()) return;
                socket->write(response);
                socket->disconnectFromHost();
            });
        });
        return QString("http://127.0.0.1:%1/").arg(server->serverPort());
    }

    // Like serve(), over TLS with this certificate, answering "ok".
    QString serveSecurely(const QSslCertificate& certificate) {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setLocalCertificate(certificate);
        tls.setPrivateKey(QSslKey(kTestKey, QSsl::Ec));
        auto* server = new QSslServer(&servers_);
        server->setSslConfiguration(tls);
        server->listen(QHostAddress::LocalHost);
        QObject::connect(server, &QSslServer::pendingConnectionAvailable, [server] {
            while (QTcpSocket* socket = server->nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                    if (!socket->readAll().endsWith("\r\n\r\n")) return;
                    socket->write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
                    socket->disconnectFromHost();
                });
            }
        });
        return QString("https://127.0.0.1:%1/").arg(server->serverPort());
    }

    HttpReply exchange(const HttpRequest& request) {
        std::vector<HttpReply> replies;
        sendRequest(lifetime, request, [&](const HttpReply& reply) { replies.push_back(reply); });
        EXPECT_TRUE(replies.empty()) << "answered outside the event loop";
        wire().settle();
        EXPECT_EQ(replies.size(), 1);
        return replies.at(0);
    }

    QByteArray heard;

private:
    QObject servers_;
};

TEST_F(Http, PostsHeadersAndBodyAndReportsProgress) {
    HttpReply reply;
    qint64 sent = 0;
    const HttpRequest request{.url = serve("HTTP/1.1 201 Created\r\nContent-Length: 2\r\n\r\nok", "picture"),
                              .method = HttpMethod::Post,
                              .headers = {{"Content-Type", "image/jpeg"}, {"filename", "a\r\nEvil: 1"}},
                              .body = "picture"};
    sendRequest(
        lifetime, request, [&](const HttpReply& got) { reply = got; }, [&](qint64 bytes, qint64) { sent = bytes; });
    wire().settle();

    EXPECT_EQ(reply.status, 201);
    EXPECT_EQ(reply.body, "ok");
    EXPECT_EQ(sent, 7);
    EXPECT_THAT(heard.toLower().toStdString(), HasSubstr("content-type: image/jpeg\r\n"));
    EXPECT_FALSE(heard.contains("\nEvil"));
}

TEST_F(Http, WhatIsNoProperReplyHasStatusZero) {
    const QByteArray tenBytes = "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n0123456789";
    EXPECT_EQ(exchange({.url = serve(tenBytes), .replyLimit = 10}).status, 200);
    EXPECT_EQ(exchange({.url = serve("HTTP/1.1 404 No\r\nContent-Length: 0\r\n\r\n")}).status, 404);

    EXPECT_EQ(exchange({.url = serve(tenBytes), .replyLimit = 9}).status, 0);
    EXPECT_EQ(exchange({.url = serve(tenBytes.chopped(3))}).status, 0);
    EXPECT_EQ(exchange({.url = serve(""), .timeout = 30ms}).status, 0);
    EXPECT_EQ(exchange({.url = serve("HTTP/1.1 302 Go\r\nLocation: file:///etc/passwd\r\n\r\n")}).status, 0);

    wire().clear();
    EXPECT_EQ(exchange({.url = "file:///etc/passwd"}).status, 0);
    EXPECT_TRUE(wire().requests().empty());
}

TEST_F(Http, RefusesACertificateThatNobodyVouchesFor) {
    const QSslCertificate certificate(kTestCertificate);
    EXPECT_EQ(exchange({.url = serveSecurely(certificate)}).status, 0);

    // A server of the same kind, once its certificate is trusted, shows that nothing else was amiss.
    const QSslConfiguration usual = QSslConfiguration::defaultConfiguration();
    QSslConfiguration trusting = usual;
    trusting.addCaCertificate(certificate);
    QSslConfiguration::setDefaultConfiguration(trusting);
    EXPECT_EQ(exchange({.url = serveSecurely(certificate)}).status, 200);
    QSslConfiguration::setDefaultConfiguration(usual);
}

TEST_F(Http, AFailedDownloadLeavesTheFolderAsItWas) {
    const File old = File::temporary("old.jpg");
    old.write("old");
    std::vector<bool> outcomes;
    const auto note = [&](bool succeeded) { outcomes.push_back(succeeded); };
    wire().answer("missing", "Not found", 404);
    download(lifetime, "http://site.test/missing", old, note);
    download(lifetime, serve("HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nhalf"), File::temporary("new.jpg"), note);
    wire().settle();

    EXPECT_THAT(outcomes, ElementsAre(false, false));
    EXPECT_THAT(filesIn(Folder::Temporary), ElementsAre(old));
    EXPECT_EQ(old.read(), "old");
}

TEST_F(Http, OneDownloadServesEveryoneWhoStillWaits) {
    const File file = File::temporary("1.jpg");
    wire().answer("1.jpg", "pixels");
    wire().hold("1.jpg");
    Lifetime leaver;
    int told = 0;
    download(leaver, "http://site.test/1.jpg", file, [](bool) { FAIL() << "called after its owner died"; });
    download(lifetime, "http://site.test/1.jpg", file, [&](bool succeeded) { told += succeeded; });
    wire().settle();
    EXPECT_FALSE(file.exists());

    leaver.reset();
    wire().release("1.jpg");
    wire().settle();
    EXPECT_EQ(told, 1);
    EXPECT_EQ(file.read(), "pixels");
    EXPECT_EQ(wire().requests().size(), 1);
}

TEST_F(Http, EachGateLetsOnlyItsOwnSchemesPass) {
    recorded().opener.handledSchemes << "minecraft"
                                     << "file"
                                     << "";
    const struct {
        const char* address;
        bool web, opened, companion;
    } cases[] = {
        {"HTTPS://example.org/a", true, true, true},
        {"mailto:a@example.org", false, true, true},
        {"Tollundra://sABC_", false, true, true},
        {"minecraft://", false, false, true},
        {"nohandler://", false, false, false},
        {"FILE:///etc/passwd", false, false, false},
        {" file:///etc/passwd", false, false, false},
        {"/usr/bin/env", false, false, false},
        {"", false, false, false},
    };
    for (const auto& [address, web, opened, companion] : cases) {
        SCOPED_TRACE(address);
        EXPECT_EQ(isWebAddress(address), web);
        EXPECT_EQ(openAddress(address), opened);
        EXPECT_EQ(openCompanionApp(address), companion);
    }
}

}  // namespace
}  // namespace tollundra
