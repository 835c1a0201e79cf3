// The live status of stored game servers, as the app asks for it: asked of the game server, within its bounds.
#include <QJsonDocument>
#include <future>
#include <mutex>

#include "server/storage/context.h"
#include "support/community.h"
#include "support/game_stand_in.h"
#include "support/printers.h"

namespace tollundra {
namespace {

using testing::Each;
using testing::ElementsAre;

constexpr char kStatus[] = "getMinecraftServerInfo";

class LiveStatus : public testing::Test {
protected:
    qint64 addServer(const QString& platform, quint16 port, const QString& address = "127.0.0.1") {
        return community.addUpload(
            {.title = address, .owner = owner, .category = "Servers", .platform = platform, .port = port});
    }

    static QJsonObject question(const QString& platform, quint16 port, const QString& address = "127.0.0.1") {
        return {{"ip", address}, {"port", port}, {"platform", platform}};
    }

    QString statusOf(const QString& platform, quint16 port, const Player& as = {}) const {
        return community.call(kStatus, question(platform, port), as).text();
    }

    QString pageStatusOf(qint64 upload, const Player& as = {}) const {
        const QJsonValue status = community.call("getUserUploadData", {{"seedid", upload}}, as).object()["serverInfo"];
        return status.isString() ? status.toString()
                                 : QJsonDocument::fromVariant(status.toVariant()).toJson(QJsonDocument::Compact);
    }

    StandInGameServers games;
    // Longer than any test takes, so that a game server that has not answered is still being waited for.
    Community community{Community::Start::Empty, {}, std::chrono::minutes(2)};
    const Player owner = community.addUser("Owner");
    const Player stranger = community.addUser("Stranger");
};

TEST_F(LiveStatus, AStoredServerIsAskedByItsPlatformsProtocol) {
    const quint16 pc = games.addTcp(listPingServer(listPingStatus("\u00A7aOak Valley", 7, 20)));
    const quint16 queried = games.addUdp(pocketServer("Pocket Oak", 3, 20, QStringList{"Ada", "Bo", "Cy"}));
    const quint16 pinged = games.addUdp(pocketServer("Birch", 0, 10));
    const qint64 pcUpload = addServer("PC", pc);
    const qint64 queriedUpload = addServer("iOS", queried);
    addServer("iOS", pinged);

    EXPECT_EQ(statusOf("PC", pc), R"(["","","","Oak Valley",7,20])");
    EXPECT_EQ(statusOf("iOS", queried),
              R"({"HostName":"Pocket Oak","MaxPlayers":20,"Players":3,"playersList":["Ada","Bo","Cy"]})");
    EXPECT_EQ(statusOf("iOS", pinged), R"({"HostName":"Birch","MaxPlayers":10,"Players":0,"playersList":false})");
    EXPECT_EQ(pageStatusOf(pcUpload), R"(["","","","Oak Valley",7,20])");
    EXPECT_EQ(pageStatusOf(queriedUpload),
              R"({"HostName":"Pocket Oak","MaxPlayers":20,"Players":3,"playersList":["Ada","Bo","Cy"]})");
}

TEST_F(LiveStatus, OnlyAStoredServerThatTheCallerMaySeeIsEverAsked) {
    const quint16 port = games.addTcp(listPingServer(listPingStatus("Oak", 7, 20)));
    const quint16 unstored = games.addTcp(listPingServer(listPingStatus("Elsewhere", 1, 2)));
    const qint64 pending = addServer("PC", port);
    community.transact([pending](const server::Context& context) {
        context.db.run("UPDATE uploads SET status = 'pending' WHERE id = ?", pending);
    });
    const qint64 deleted = addServer("PC", unstored, "localhost");
    community.call("delete_seed", {{"seedid", deleted}}, owner);
    community.addUpload({.title = "127.0.0.1", .owner = owner, .category = "Seeds", .port = unstored});

    const struct {
        const char* why;
        QJsonObject question;
        Player caller;
    } cases[] = {
        {"no upload at all", question("PC", unstored), owner},
        {"a deleted upload", question("PC", unstored, "localhost"), owner},
        {"an upload that is no server", question("iOS", unstored), owner},
        {"another platform", question("iOS", port), owner},
        {"another address for the same machine", question("PC", port, "localhost"), owner},
        {"an upload that the caller may not see", question("PC", port), stranger},
        {"a port that no server has", question("PC", 0), owner},
    };
    for (const auto& each : cases)
        EXPECT_EQ(community.call(kStatus, each.question, each.caller).text(), "") << each.why;
    EXPECT_EQ(pageStatusOf(pending, stranger), "");
    EXPECT_EQ(games.contacts(), 0);

    EXPECT_EQ(statusOf("PC", port, owner), R"(["","","","Oak",7,20])");
    EXPECT_EQ(games.contacts(), 1);
}

TEST_F(LiveStatus, TheHostsTableWinsAndItsSettingKeepsPrivateNetworksUnasked) {
    const quint16 listed = games.addTcp(listPingServer(listPingStatus("Asked", 7, 20)));
    const quint16 unlisted = games.addTcp(listPingServer(listPingStatus("Asked", 7, 20)));
    addServer("PC", listed);
    addServer("PC", unlisted);
    community.setHostFile("game_servers",
                          QJsonObject{{"127.0.0.1:" + QString::number(listed),
                                       QJsonObject{{"name", "Listed"}, {"players", 2}, {"maxPlayers", 5}}}});
    EXPECT_EQ(statusOf("PC", listed), R"(["","","","Listed",2,5])");

    community.setSetting("askPrivateGameServers", false);
    EXPECT_EQ(statusOf("PC", unlisted), "");
    EXPECT_EQ(games.contacts(), 0);
    community.setSetting("askPrivateGameServers", true);
    EXPECT_EQ(statusOf("PC", unlisted), R"(["","","","Asked",7,20])");
}

TEST_F(LiveStatus, OneAnswerServesTheRequestsOfThirtySeconds) {
    const quint16 port = games.addUdp(pocketServer("Oak", 7, 20, QStringList{"Ada"}));
    const qint64 upload = addServer("iOS", port);
    const QString status = R"({"HostName":"Oak","MaxPlayers":20,"Players":7,"playersList":["Ada"]})";
    EXPECT_EQ(statusOf("iOS", port), status);
    // Datagrams, of which a probe sends more when its first ones seem lost.
    const int contactsOfOneAnswer = games.contacts();
    EXPECT_EQ(pageStatusOf(upload), status);
    community.advance(std::chrono::seconds(29));
    EXPECT_EQ(statusOf("iOS", port), status);
    EXPECT_EQ(games.contacts(), contactsOfOneAnswer);

    community.advance(std::chrono::seconds(1));
    EXPECT_EQ(statusOf("iOS", port), status);
    EXPECT_GT(games.contacts(), contactsOfOneAnswer);
}

TEST_F(LiveStatus, EveryWayOfWritingOneAddressIsAskedOnceForEachProtocol) {
    const quint16 pc = games.addTcp(listPingServer(listPingStatus("Oak", 7, 20)));
    const quint16 pocket = games.addUdp(pocketServer("Birch", 3, 10));
    const QString spellings[] = {"127.0.0.1", "localhost", "2130706433", "0x7f.1", "127.1", "::ffff:127.0.0.1"};
    for (const QString& address : spellings) {
        community.addUpload({.title = address, .owner = owner, .category = "Servers", .platform = "PC", .port = pc});
        community.addUpload(
            {.title = address, .owner = owner, .category = "Servers", .platform = "iOS", .port = pocket});
    }
    const auto statusAt = [this](const QString& platform, quint16 port, const QString& address) {
        return community.call(kStatus, question(platform, port, address)).text();
    };

    EXPECT_EQ(statusAt("PC", pc, spellings[0]), R"(["","","","Oak",7,20])");
    EXPECT_EQ(statusAt("iOS", pocket, spellings[0]),
              R"({"HostName":"Birch","MaxPlayers":10,"Players":3,"playersList":false})");
    // One connection, and the datagrams of one probe.
    const int contactsOfTwoAnswers = games.contacts();
    for (const QString& address : spellings) {
        EXPECT_EQ(statusAt("PC", pc, address), R"(["","","","Oak",7,20])") << address.toStdString();
        EXPECT_EQ(statusAt("iOS", pocket, address),
                  R"({"HostName":"Birch","MaxPlayers":10,"Players":3,"playersList":false})")
            << address.toStdString();
    }
    EXPECT_EQ(games.contacts(), contactsOfTwoAnswers);
}

TEST_F(LiveStatus, AClientPastTheProbesOfItsMinuteHearsWhatIsKeptOrOffline) {
    // Forty probes a minute for each connection that a client may hold.
    community.setSetting("connectionsPerAddress", 1);
    constexpr int kBudget = 40;
    std::vector<quint16> ports;
    for (int i = 0; i <= kBudget; ++i) {
        ports.push_back(games.addTcp(listPingServer(listPingStatus("Oak", 7, 20))));
        addServer("PC", ports.back());
    }
    const QString online = R"(["","","","Oak",7,20])";
    for (int i = 0; i < kBudget; ++i) EXPECT_EQ(statusOf("PC", ports[i]), online);
    EXPECT_EQ(statusOf("PC", ports[kBudget]), "");
    EXPECT_EQ(statusOf("PC", ports[0]), online);
    EXPECT_EQ(games.contacts(), kBudget);

    community.advance(std::chrono::minutes(1));
    EXPECT_EQ(statusOf("PC", ports[kBudget]), online);
    EXPECT_EQ(games.contacts(), kBudget + 1);
}

TEST_F(LiveStatus, ServersThatHaveNotAnsweredHoldUpNoOtherRequest) {
    constexpr int kPage = 30;
    games.hold();
    std::mutex mutex;
    QStringList finished;
    const auto note = [&](const QString& what) {
        const std::lock_guard lock(mutex);
        finished << what;
    };
    std::vector<std::future<QString>> statuses;
    for (int i = 0; i < kPage; ++i) {
        const quint16 port = games.addTcp(listPingServer(listPingStatus("Oak", 7, 20)));
        addServer("PC", port);
        statuses.push_back(std::async(std::launch::async, [&, port] {
            QString status = statusOf("PC", port);
            note("status");
            return status;
        }));
    }
    ASSERT_TRUE(games.awaitContacts(kPage));

    const qint64 seed = community.addUpload({.title = "Mesa", .owner = owner});
    EXPECT_EQ(community.call("getUserUploadData", {{"seedid", seed}}, stranger).status, 200);
    note("page");
    EXPECT_EQ(
        community.call("getSeeds", {{"category", "Seeds"}, {"platform", "iOS"}, {"start", 0}, {"pop", 30}}).status,
        200);
    note("list");
    EXPECT_EQ(community.call("rate", {{"seedid", seed}, {"rating", 5}}, stranger).text(), "Rated");
    note("rating");

    // Only now may any game server answer: until then, a probe on a serving thread would have held up the others.
    games.release();
    std::vector<QString> answers;
    for (auto& status : statuses) answers.push_back(status.get());
    EXPECT_THAT(answers, Each(QString(R"(["","","","Oak",7,20])")));
    EXPECT_THAT(finished.mid(0, 3), ElementsAre("page", "list", "rating"));
}

}  // namespace
}  // namespace tollundra
