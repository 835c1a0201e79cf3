/*
 * Sends sound and broken HTTP requests to a community server and checks the status, the log and
 * the files or pictures that come back. form() builds the body of an action call from raw payload
 * bytes, and postRaw() writes a request byte by byte where the headers themselves are under test.
 * Every test of the fixture has its own Community, so log and site files start afresh.
 */
#include <QTcpSocket>

#include "protocol/constants.h"
#include "protocol/escaping.h"
#include "protocol/scrambling.h"
#include "server/rights.h"
#include "server/storage/images.h"
#include "support/server_client.h"
#include "support/test_pictures.h"

namespace tollundra {
namespace {

using testing::ElementsAre;

// Takes bytes and not a JSON object, so that a test can send payloads no JSON writer would
// produce.
QByteArray form(const char* action, const QByteArray& payload) { return encodeForm({action, b64hash(payload)}); }

class Transport : public testing::Test {
protected:
    // Give the headers without a final line break, as the blank line is added here. No length is
    // worked out for the body: the caller states it, or leaves it out on purpose.
    int postRaw(const QByteArray& headers, const QByteArray& body = {}) const {
        return community.sendRaw("POST /api/802/ HTTP/1.1\r\nConnection: close\r\n" + headers + "\r\n\r\n" + body)
            .status;
    }

    Community community;
};

TEST_F(Transport, BadInputIsRefusedAndTheNextRequestServed) {
    const char* action = "checkIfUsernameIsTaken";
    const struct {
        const char* what;
        QByteArray body;
        int status;
    } cases[] = {
        {"empty", "", 400},
        {"no form", "{}", 400},
        {"no base64", "getAppInfo=%7b%7d", 400},
        {"no object", form(action, "[]"), 400},
        {"missing key", form(action, "{}"), 400},
        {"wrong type", form(action, R"({"nickname":["a"]})"), 400},
        {"wrong type of player", form("getAppInfo", R"({"player":true})"), 400},
        {"invalid UTF-8", form(action, "{\"nickname\":\"\xff\xfe\"}"), 400},
        {"half a character", form(action, R"({"nickname":"\ud800"})"), 400},
        {"deep nesting",
         form(action, R"({"nickname":"a","b":)" + QByteArray(50000, '[') + QByteArray(50000, ']') + "}"), 400},
        {"unknown action", form("dropTables", "{}"), 404},
        {"oversized", QByteArray(2 << 20, 'a'), 413},
        {"a long description", form(action, R"({"nickname":")" + QByteArray(9000, 'a') + R"("})"), 200},
    };
    // The same server takes the rows in turn, so each one also shows that it outlived the row
    // before.
    for (const auto& [what, body, status] : cases) EXPECT_EQ(community.post(kScriptPath, body).status, status) << what;

    // A chunked body comes without Content-Length, which is answered with 411, Length Required.
    EXPECT_EQ(postRaw("Host: a\r\nTransfer-Encoding: chunked", "3\r\na=b\r\n0\r\n\r\n"), 411);
    // No body follows, so the refusal rests on the announced length, which does not fit into 32
    // bits.
    EXPECT_EQ(postRaw("Host: a\r\nContent-Length: 99999999999"), 413);
    EXPECT_EQ(community.get(kScriptPath).status, 405);
}

TEST_F(Transport, IdleAndHalfSentConnectionsDelayNobody) {
    // Sockets can be neither copied nor moved, so the vector makes all of them in place. They stay
    // open until the test ends.
    std::vector<QTcpSocket> sockets(100);
    for (QTcpSocket& socket : sockets) {
        ASSERT_TRUE(connectFrom(socket, community.site(), 2));
        // Announces 100 bytes and sends 3, which leaves each connection waiting for 97 more.
        socket.write("POST /api/802/ HTTP/1.1\r\nHost: a\r\nContent-Length: 100\r\n\r\nget");
        // No event loop runs here to send what is buffered, so it is pushed out by hand.
        socket.flush();
    }
    EXPECT_EQ(community.call("getAppInfo").status, 200);
}

TEST_F(Transport, LogsOneLineForEachRefusalWithoutItsSecrets) {
    const Player player{.udid = "G:secret", .identifier = "secret"};
    // This call succeeds and must leave no line in the log: four requests, three lines.
    community.call("getAppInfo", {}, player);
    community.call("updateActivity", {{"pushtoken", "secret"}}, player);
    community.call("secret");
    // The encoded line break has to stay encoded in the log, or one request could fill two lines;
    // the query with its token is dropped.
    community.get("line%0abreak?token=secret");
    EXPECT_THAT(community.log(), ElementsAre("403 updateActivity: not logged in", "404 /api/802: no such action",
                                             "404 /line%0Abreak: no such file"));
}

TEST_F(Transport, ServesSiteFilesAndNothingBesideThem) {
    community.setSiteFile("icons/sections/off topic.png", "icon");
    // A doubled slash, an encoded space, an encoded dot and a query all still lead to the same
    // file.
    EXPECT_EQ(community.get("/icons//sections/off%20topic%2epng?t=12").body, "icon");
    // Paths that climb upwards or hide a slash or a zero byte are refused as malformed with 400.
    // Well-formed paths that name no site file, a folder included, get 404 below.
    for (const char* path : {"../settings.json", "icons/%2e%2e/%2e%2e/tollundra.db", "icons/..%2f..%2fwords.json",
                             "icons/sections/off%20topic.png%00.txt", "tollundra/user_uploads/../../settings.json"}) {
        EXPECT_EQ(community.get(path).status, 400) << path;
    }
    for (const char* path : {"icons", "settings.json", "icons/sections/none.png", "tollundra/user_uploads/a/b.jpg"}) {
        EXPECT_EQ(community.get(path).status, 404) << path;
    }
}

TEST_F(Transport, ResizesOnlyItsOwnPicturesWithinBounds) {
    QImage picture(300, 100, QImage::Format_RGB32);
    picture.fill(Qt::red);
    community.setSiteFile("a b.jpg", server::encodeImage(picture));
    // The picture's address is escaped because it has a "?" and "=" of its own, which would
    // otherwise mix with the keys of this request.
    const auto resize = [&](const QString& url, int width) {
        return community.get(QString("resize?container=focus&resize_h=40&resize_w=%1&url=").arg(width) +
                             urlEscape(url));
    };
    const QString address = community.site() + "/a%20b%2ejpg?a=1";
    // The picture is 3:1 and the request 3:2, yet the result has exactly the size asked for.
    EXPECT_EQ(QImage::fromData(resize(address, 60).body).size(), QSize(60, 40));
    EXPECT_EQ(resize(address, 0).status, 400);
    EXPECT_EQ(resize(address, 50000).status, 400);
    EXPECT_EQ(resize("http://elsewhere.example/a%20b.jpg", 60).status, 400);
    EXPECT_EQ(resize(community.site() + "none.jpg", 60).status, 404);
    // Cut after 20,000 bytes, the file begins as a picture but does not end as one. It exists, so
    // the answer is 400 and not 404.
    community.setSiteFile("cut.jpg", grainyPhotoBytes({800, 600}).left(20'000));
    EXPECT_EQ(resize(community.site() + "cut.jpg", 60).status, 400);
}

}  // namespace
}  // namespace tollundra
