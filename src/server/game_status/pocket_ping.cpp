#include "server/game_status/pocket_ping.h"

#include <QtEndian>

#include "server/game_status/big_endian.h"
#include "server/game_status/plain_text.h"

namespace tollundra::server {
namespace {

constexpr char kPingPacket = 0x01;
constexpr char kOfflineMagic[] = "\x00\xFF\xFF\x00\xFE\xFE\xFE\xFE\xFD\xFD\xFD\xFD\x12\x34\x56\x78";
constexpr qsizetype kMagicBytes = sizeof kOfflineMagic - 1;
constexpr char kQueryMagic[] = {'\xFE', '\xFD'};
// Every reply to the query begins with its type and the asker's session.
constexpr qsizetype kQueryHead = 5;
// The full statistics need a token and four bytes more than the basic ones.
constexpr char kFullStatPadding[] = {0, 0, 0, 0};
// Before the keys and values come "splitnum", a zero, 0x80 and a zero; before the names, 0x01, "player_" and two zeros.
constexpr qsizetype kStatPaddingBytes = 11;
constexpr char kPlayersMark[] = "\x01player_\x00\x00";
constexpr qsizetype kPlayersMarkBytes = sizeof kPlayersMark - 1;

QByteArray queryPacket(char type, qint32 session) {
    QByteArray packet(kQueryMagic, sizeof kQueryMagic);
    packet += type;
    appendBigEndian(packet, session);
    return packet;
}

bool isQueryReply(const QByteArray& datagram, char type, qint32 session) {
    return datagram.size() >= kQueryHead && datagram[0] == type &&
           qFromBigEndian<qint32>(datagram.constData() + 1) == session;
}

// The zero-terminated text at `at`, which then stands after it.
std::optional<QByteArray> readText(const QByteArray& datagram, qsizetype& at) {
    const qsizetype end = datagram.indexOf('\0', at);
    if (end < 0) return std::nullopt;
    QByteArray text = datagram.mid(at, end - at);
    at = end + 1;
    return text;
}

// The texts up to an empty one, or to the end of the datagram, where some servers end the list.
std::optional<QByteArrayList> readTexts(const QByteArray& datagram, qsizetype& at) {
    QByteArrayList texts;
    while (at < datagram.size()) {
        const auto text = readText(datagram, at);
        if (!text) return std::nullopt;
        if (text->isEmpty()) break;
        texts += *text;
    }
    return texts;
}

// Keys and their values up to an empty key. A value may be empty.
bool skipPairs(const QByteArray& datagram, qsizetype& at) {
    while (true) {
        const auto key = readText(datagram, at);
        if (!key) return false;
        if (key->isEmpty()) return true;
        if (!readText(datagram, at)) return false;
    }
}

}  // namespace

QByteArray unconnectedPing(qint64 time, quint64 asker) {
    QByteArray ping(1, kPingPacket);
    appendBigEndian(ping, time);
    ping.append(kOfflineMagic, kMagicBytes);
    appendBigEndian(ping, asker);
    return ping;
}

std::optional<GameStatus> readPong(const QByteArray& datagram) {
    // The id, the time stamp echoed, the server's id, the magic, and the text's length.
    constexpr qsizetype kHead = 1 + 8 + 8 + kMagicBytes + 2;
    if (datagram.size() < kHead || datagram[0] != kPongPacket) return std::nullopt;
    if (datagram.mid(1 + 8 + 8, kMagicBytes) != QByteArray(kOfflineMagic, kMagicBytes)) return std::nullopt;
    const qsizetype length = qFromBigEndian<quint16>(datagram.constData() + kHead - 2);
    if (datagram.size() < kHead + length) return std::nullopt;

    const QStringList fields = QString::fromUtf8(datagram.mid(kHead, length)).split(';');
    constexpr qsizetype kName = 1;
    constexpr qsizetype kOnline = 4;
    constexpr qsizetype kLimit = 5;
    if (fields.size() <= kLimit) return std::nullopt;
    const auto online = playerCount(fields[kOnline]);
    const auto limit = playerCount(fields[kLimit]);
    if (!online || !limit) return std::nullopt;
    return GameStatus{.name = plainText(fields[kName]), .online = *online, .limit = *limit};
}

QByteArray queryHandshake(qint32 session) { return queryPacket(kChallengePacket, session); }

std::optional<qint32> readChallenge(const QByteArray& datagram, qint32 session) {
    if (!isQueryReply(datagram, kChallengePacket, session)) return std::nullopt;
    qsizetype at = kQueryHead;
    const auto text = readText(datagram, at);
    bool isNumber = false;
    const qint64 token = text ? text->toLongLong(&isNumber) : 0;
    // The token is a signed 32-bit number, written out; some servers write it unsigned.
    if (!isNumber || token < std::numeric_limits<qint32>::min() || token > std::numeric_limits<quint32>::max()) {
        return std::nullopt;
    }
    return static_cast<qint32>(static_cast<quint32>(token));
}

QByteArray fullStatRequest(qint32 session, qint32 token) {
    QByteArray request = queryPacket(kFullStatPacket, session);
    appendBigEndian(request, token);
    return request.append(kFullStatPadding, sizeof kFullStatPadding);
}

std::optional<QStringList> readFullStat(const QByteArray& datagram, qint32 session) {
    if (!isQueryReply(datagram, kFullStatPacket, session)) return std::nullopt;
    qsizetype at = kQueryHead + kStatPaddingBytes;
    // Between the keys and values and the players stand their mark; the keys and values are not needed.
    if (at > datagram.size() || !skipPairs(datagram, at)) return std::nullopt;
    if (datagram.mid(at, kPlayersMarkBytes) != QByteArray(kPlayersMark, kPlayersMarkBytes)) return std::nullopt;
    at += kPlayersMarkBytes;
    const auto names = readTexts(datagram, at);
    if (!names || names->size() > kMostPlayerNames) return std::nullopt;
    QStringList players;
    for (const QByteArray& name : *names) players += plainText(QString::fromUtf8(name));
    return players;
}

}  // namespace tollundra::server
