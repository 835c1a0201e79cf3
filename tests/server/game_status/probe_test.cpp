// Each protocol against a stand-in game server: good answers of every form, and those that mean offline.
#include <QTcpServer>
#include <QUdpSocket>

#include "server/game_status/asking.h"
#include "server/game_status/list_ping.h"
#include "server/game_status/pocket_ping.h"
#include "server/game_status/prober.h"
#include "support/game_stand_in.h"

namespace tollundra::server {
namespace {

using testing::Optional;

constexpr auto kPc = StatusProtocol::ListPing;
constexpr auto kPocket = StatusProtocol::PocketPing;

// Without players the answer has no list of names at all, which is not the same as an empty list:
// a query that finds nobody gives an empty one.
GameStatus status(const QString& name, qint64 online, qint64 limit, std::optional<QStringList> players = {}) {
    return {.name = name, .online = online, .limit = limit, .players = std::move(players)};
}

class ProbeTest : public testing::Test {
protected:
    GameAnswer answerFrom(StatusProtocol protocol, quint16 port, const QString& host = "127.0.0.1") {
        return answerOf(prober, {protocol, host, port});
    }

    StandInGameServers games;
    // Declared after the servers, so it is destroyed first, while they still stand. Being a
    // member, it is new for each test and keeps no answer from another.
    GameStatusProber prober;
};

TEST_F(ProbeTest, ReadsEveryFormOfAGoodAnswer) {
    // The sample names Ada, yet the answer expected has no players: a list ping's sample is not
    // taken for the list of who is there.
    const QByteArray components = R"({"players": {"online": 7, "max": 20, "sample": [{"name": "Ada", "id": "0"}]},
        "description": {"text": "", "extra": [{"text": "\u00a76Oak ", "bold": true}, {"text": "Valley"}]}})";
    // The older legacy form parts its fields with the same sign that starts a formatting code.
    // "Older §cOak§5§12" therefore makes sense only from its end: 12 is the limit, 5 the count,
    // and what is left is the name, which then loses its code.
    const struct {
        const char* server;
        StatusProtocol protocol;
        quint16 port;
        GameStatus answer;
    } cases[] = {
        {"list ping", kPc, games.addTcp(listPingServer(listPingStatus("Oak Valley", 7, 20))),
         status("Oak Valley", 7, 20)},
        {"text components", kPc, games.addTcp(listPingServer(components)), status("Oak Valley", 7, 20)},
        {"counts kept to itself", kPc, games.addTcp(listPingServer(R"({"description": "Shy"})")), status("Shy", 0, 0)},
        {"legacy ping", kPc,
         games.addTcp(oldPcServer(QStringList{"\u00A71", "127", "1.6.4", "Old \u00A7aOak", "3", "10"}.join(QChar(0)))),
         status("Old Oak", 3, 10)},
        {"older still", kPc, games.addTcp(oldPcServer(QString("Older \u00A7cOak\u00A75\u00A712"))),
         status("Older Oak", 5, 12)},
        {"ping and query", kPocket,
         games.addUdp(pocketServer("\u00A7bPocket Oak", 3, 20, QStringList{"Ada", "Bo", "Cy"})),
         status("Pocket Oak", 3, 20, QStringList{"Ada", "Bo", "Cy"})},
        {"ping without the query", kPocket, games.addUdp(pocketServer("Pocket Oak", 7, 20)),
         status("Pocket Oak", 7, 20)},
        {"query of nobody", kPocket, games.addUdp(pocketServer("Empty", 0, 20, QStringList{})),
         status("Empty", 0, 20, QStringList{})},
    };
    for (const auto& each : cases)
        EXPECT_THAT(answerFrom(each.protocol, each.port), Optional(each.answer)) << each.server;
}

TEST_F(ProbeTest, AnythingBrokenSilentOrLateIsOffline) {
    // Two lengths, one inside the other: the outer one counts the id 0 and the JSON together with
    // the JSON's own length. Half of this promises more than comes.
    const QByteArray good = framed(QByteArray(1, '\0') + framed(listPingStatus("Oak", 7, 20)));
    // Gives the same bytes whatever it is sent. With hangUp false the connection stays open, so an
    // answer that stalls has to be ended by the deadline.
    const auto once = [](QByteArray bytes, bool hangUp) {
        return [bytes, hangUp](const QByteArray&) { return std::optional(TcpAnswer{bytes, hangUp}); };
    };
    const auto datagram = [](QByteArray bytes) { return [bytes](const QByteArray&) { return QByteArrayList{bytes}; }; };
    // Two cases below spoil this one. Cutting three bytes leaves "PE;Oak;600;1.20;7;20", with name
    // and counts still whole, so the cut itself must be noticed and not a missing field. Byte 17
    // is the first of the magic, behind the id and two numbers of eight bytes: 1 + 8 + 8.
    const QByteArray validPong = pong("PE;Oak;600;1.20;7;20;1;");
    QByteArray bigPong = pong("PE;Oak;600;1.20;7;20;" + QByteArray(20'000, 'x'));

    // The legacy answer cut short announces 9 characters of two bytes and sends one, 00 A7. The
    // streaming one announces exactly kMostStatusBytes and then sends 64 KiB more than that.
    const struct {
        const char* server;
        StatusProtocol protocol;
        quint16 port;
    } cases[] = {
        {"silent", kPc, games.addTcp(silentTcp())},
        {"truncated", kPc, games.addTcp(once(good.left(good.size() / 2), true))},
        {"slow, stalling halfway", kPc, games.addTcp(once(good.left(good.size() / 2), false))},
        {"oversized", kPc, games.addTcp(once(varInt(1 << 20) + QByteArray(64 << 10, '\0'), false))},
        {"streaming past the most", kPc,
         games.addTcp(once(varInt(kMostStatusBytes) + QByteArray(kMostStatusBytes + (64 << 10), '\0'), false))},
        {"garbled", kPc, games.addTcp(once(framed(QByteArray(1, '\0') + framed("{not json")), false))},
        {"not a status", kPc, games.addTcp(once(framed(QByteArray(1, '\3') + framed("{}")), false))},
        {"negative count", kPc, games.addTcp(listPingServer(R"({"players": {"online": -1, "max": 2}})"))},
        {"text for counts", kPc, games.addTcp(listPingServer(R"({"players": {"online": "many", "max": 2}})"))},
        {"hangs up at once", kPc, games.addTcp(once({}, true))},
        {"legacy, cut short", kPc, games.addTcp(once(QByteArray("\xFF\x00\x09\x00\xA7", 5), true))},
        {"legacy, no counts", kPc, games.addTcp(oldPcServer("no counts here"))},
        {"silent", kPocket, games.addUdp(silentUdp())},
        {"garbled", kPocket, games.addUdp(datagram("hello"))},
        {"truncated", kPocket, games.addUdp(datagram(validPong.chopped(3)))},
        {"oversized", kPocket, games.addUdp(datagram(bigPong))},
        {"wrong magic", kPocket, games.addUdp(datagram(QByteArray(validPong).replace(17, 1, "\x01")))},
        {"too few fields", kPocket, games.addUdp(datagram(pong("PE;Oak;600;1.20;7")))},
    };
    // All at once, since those that never answer take the whole deadline.
    std::vector<std::future<GameAnswer>> answers;
    for (const auto& each : cases) answers.push_back(ask(prober, {each.protocol, "127.0.0.1", each.port}));
    for (std::size_t i = 0; i < answers.size(); ++i) {
        EXPECT_EQ(awaited(std::move(answers[i])), std::nullopt)
            << cases[i].server << (cases[i].protocol == kPc ? " PC server" : " Pocket server");
    }
}

TEST_F(ProbeTest, APocketProbeReadsNothingMoreOnceItHasAnswered) {
    std::atomic<int> fullStatRequests = 0;
    const quint16 port = games.addUdp([&fullStatRequests](const QByteArray& datagram) -> QByteArrayList {
        // A query packet starts with FE FD. The ping does not and gets no answer here, so the pong
        // can come only together with the challenges.
        if (!datagram.startsWith("\xFE\xFD")) return {};
        if (datagram[2] != kChallengePacket) {
            ++fullStatRequests;
            return {};
        }
        // All at once: the pong, a challenge for another session, which ends the query, and then the right one.
        const QByteArray challenge = kChallengePacket + datagram.mid(3, 4) + QByteArray("12\0", 3);
        QByteArray another = challenge;
        // Byte 0 is the type and bytes 1 to 4 are the session, so this flips the session's lowest
        // bit: 01 02 03 04 would become 01 02 03 05.
        another[4] = static_cast<char>(another[4] ^ 1);
        return {pong("PE;Oak;600;1.20;7;20;1;"), another, challenge};
    });
    EXPECT_THAT(answerFrom(kPocket, port), Optional(status("Oak", 7, 20)));

    // Once the prober has answered again, from what it keeps, whatever the probe sent has gone out before this.
    EXPECT_THAT(answerFrom(kPocket, port), Optional(status("Oak", 7, 20)));
    const int contacts = games.contacts();
    QUdpSocket marker;
    // The marker does not start with FE FD, so it leaves fullStatRequests as it is. Waiting until
    // it is counted gives a request sent earlier the time to arrive; without that, a count of zero
    // would prove little.
    marker.writeDatagram("after", QHostAddress::LocalHost, port);
    ASSERT_TRUE(games.awaitContacts(contacts + 1));
    EXPECT_EQ(fullStatRequests, 0);
}

TEST_F(ProbeTest, AClosedPortAndANameThatIsNoneAreOffline) {
    quint16 closed = 0;
    {
        QTcpServer listening;
        listening.listen(QHostAddress::LocalHost);
        closed = listening.serverPort();
    }
    EXPECT_EQ(answerFrom(kPc, closed), std::nullopt);
    EXPECT_EQ(answerFrom(kPocket, closed), std::nullopt);
    EXPECT_EQ(answerFrom(kPc, 25565, "no such name"), std::nullopt);
    EXPECT_EQ(answerFrom(kPc, 0), std::nullopt);
}

TEST(ListPingReply, ReadsLengthsOnlyAsTheProtocolWritesThem) {
    const QByteArray status("\x00\x02{}", 4);
    // A length has seven bits to a byte, lowest first, and the top bit says that more follow. So
    // 84 80 80 80 00 is 4 with zeros behind it, and is accepted. The fifth byte has room for bits
    // 28 to 31, and 10 there would be bit 32. Four bytes that go on may still be ended by a fifth.
    const struct {
        const char* why;
        QByteArray received;
        Reading reading;
    } cases[] = {
        {"a length in one byte", "\x04" + status, Reading::Complete},
        {"a length in five bytes", QByteArray("\x84\x80\x80\x80\x00", 5) + status, Reading::Complete},
        {"a fifth byte beyond 32 bits", QByteArray("\x84\x80\x80\x80\x10", 5) + status, Reading::Malformed},
        {"five bytes that all go on", QByteArray("\x84\x80\x80\x80\x80\x00", 6) + status, Reading::Malformed},
        {"four bytes that go on, so far", QByteArray("\x84\x80\x80\x80", 4), Reading::Incomplete},
    };
    for (const auto& each : cases) EXPECT_EQ(readListPingReply(each.received).reading, each.reading) << each.why;
}

TEST(PingRequests, AreFramedAsServersReadThem) {
    // Length 13: id 0, protocol -1 in five bytes, the host "a.b", port 25565, next state 1; then length 1, id 0.
    EXPECT_EQ(listPingRequest("a.b", 25565).toHex(' '), "0d 00 ff ff ff ff 0f 03 61 2e 62 63 dd 01 01 00");
    // After the channel's name, 11 characters of two bytes, 00 0d counts what is left: 1 byte for
    // the protocol, 2 for the host's length, 6 for its three characters and 4 for the port, 13 in
    // all.
    EXPECT_EQ(legacyPingRequest("a.b", 25565).toHex(' '),
              "fe 01 fa 00 0b 00 4d 00 43 00 7c 00 50 00 69 00 6e 00 67 00 48 00 6f 00 73 00 74 "
              "00 0d 4a 00 03 00 61 00 2e 00 62 00 00 63 dd");
    EXPECT_EQ(unconnectedPing(2, 3).toHex(' '),
              "01 00 00 00 00 00 00 00 02 00 ff ff 00 fe fe fe fe fd fd fd fd 12 34 56 78 00 00 00 00 00 00 00 03");
    EXPECT_EQ(queryHandshake(0x01020304).toHex(' '), "fe fd 09 01 02 03 04");
    // The challenge goes out as a signed number of 32 bits, so -2 is ff ff ff fe, although the
    // server sends it as decimal text, as the next check shows.
    EXPECT_EQ(fullStatRequest(0x01020304, -2).toHex(' '), "fe fd 00 01 02 03 04 ff ff ff fe 00 00 00 00");
    EXPECT_EQ(readChallenge(QByteArray("\x09\x01\x02\x03\x04-2\0", 8), 0x01020304), -2);
    // The session ends in 05 where 04 is expected, so the challenge is refused. The literal is in
    // two parts because a hex escape takes in all the hex digits that follow it, here the 1 and
    // the 2.
    EXPECT_EQ(readChallenge(QByteArray("\x09\x01\x02\x03\x05"
                                       "12\0",
                                       8),
                            0x01020304),
              std::nullopt);
}

}  // namespace
}  // namespace tollundra::server
