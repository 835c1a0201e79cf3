// A companion server for one test: on a free loopback port, over a temporary folder, with a clock that can be moved.
//
// For anything not offered here, include the server's model and use transact():
//
//     community.transact([&](const server::Context& context) { server::follow(context, ...); });
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QStringList>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace tollundra::server {
struct Context;
struct User;
struct Push;
}  // namespace tollundra::server

namespace tollundra {

// Who a request claims to be. `Player{}` is nobody.
struct Player {
    QString udid;
    QString identifier;
    QString nickname;
    QString usertag;
};

struct TestUpload {
    QString title = "Floating islands";
    // A player named "Uploader" when empty.
    std::optional<Player> owner;
    QString category = "Seeds";
    // When empty, the section's platform iOS or else its first, and that platform's first version.
    QString platform;
    QString version;
    QString description = "Turn left at the spawn.";
    QString worldType;
    int port = 0;
    // In the section Skins they are skins.
    int pictures = 1;
    bool featured = false;
    std::chrono::seconds age{};
};

struct ServerReply {
    QString text() const { return QString::fromUtf8(body); }
    // Empty when the body is something else.
    QJsonObject object() const;
    QJsonArray array() const;

    // 0 when no reply came.
    int status = 0;
    QByteArray body;
};

class Community {
public:
    enum class Start { Empty, WithSample };

    // `time` sets the clock, in seconds since 1970. `gameStatusDeadline` is how long game servers may take to answer.
    explicit Community(Start start = Start::Empty, std::optional<qint64> time = {},
                       std::chrono::milliseconds gameStatusDeadline = std::chrono::seconds(2));
    ~Community();

    // "http://127.0.0.1:PORT/"
    QString site() const;
    QString dataDir() const;

    // What is left empty is made from the nickname: for "Alex" the udid "G:alex", the identifier "device-alex" and the
    // usertag "alex". Adding the same udid again changes nothing.
    Player addUser(Player player);
    Player addUser(const QString& nickname) { return addUser(Player{.nickname = nickname}); }
    void makeModerator(const Player& player);
    void follow(const Player& follower, const Player& followed);

    // Returns its id.
    qint64 addUpload(const TestUpload& upload = {});
    // "Seed 1" to "Seed <count>" in Seeds for iOS, or as `like` says. Seed 1 is the newest, so it tops the list.
    std::vector<qint64> addSeeds(int count, TestUpload like = {});
    void rate(const Player& player, qint64 uploadId, int stars);
    void favorite(const Player& player, qint64 uploadId);
    qint64 comment(const Player& author, qint64 uploadId, const QString& message);

    // Queues a push that no switch holds back, for every device that has sent its token.
    void push(const QString& alert, const QJsonObject& custom = {});
    // The messages of the player's notification list, oldest first.
    QStringList notificationsOf(const Player& player);

    // A key of the getAppInfo reply, a top-level key of settings.json, a whole host file, a file of the site.
    void setAppInfo(const QString& key, const QJsonValue& value);
    void setSetting(const QString& key, const QJsonValue& value);
    void setHostFile(const QString& name, const QJsonValue& value);
    void setSiteFile(const QString& path, const QByteArray& bytes);

    // The server's clock stands still at the moment of the start, unless moved.
    qint64 now() const;
    void advance(std::chrono::seconds time);

    // One transaction, between the requests being served.
    void transact(const std::function<void(const server::Context&)>& work);
    static server::User user(const server::Context& context, const Player& player);
    // As a device's fetches hand them over: the token's queue, oldest first, which then leaves the server.
    static std::vector<server::Push> handOverPushes(const server::Context& context, const QString& token);

    // These go over the wire and block, without running the event loop. A key "udid" travels as the app sends it.
    ServerReply call(const QString& action, const QJsonObject& params = {}, const Player& as = {}) const;
    ServerReply get(const QString& path) const;
    ServerReply post(const QString& path, const QByteArray& body, const QMap<QString, QString>& headers = {}) const;
    ServerReply sendRaw(const QByteArray& request) const;

    // The lines that the server has logged.
    QStringList log() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

// Holds the writer's turn for as long as it lives, as a transaction that takes long would: writes wait for it, reads go
// on beside it.
class BusyWriter {
public:
    explicit BusyWriter(Community& community);
    ~BusyWriter();
    BusyWriter(const BusyWriter&) = delete;
    BusyWriter& operator=(const BusyWriter&) = delete;

private:
    std::promise<void> entered_;
    std::promise<void> released_;
    std::thread thread_;
};

}  // namespace tollundra
