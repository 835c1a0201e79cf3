/*
 * Builds the current and the legacy status request for a PC game server and reads the replies,
 * without touching the network itself. Each reader keeps no state and takes all the bytes received
 * so far, so a caller can try again with a longer buffer while the result is Incomplete, whereas
 * more bytes cannot mend a Malformed one. A current reply is a length-prefixed packet of JSON, a
 * legacy one a kick packet of UTF-16 text, and both end in the same PingReading.
 */
#include "server/game_status/list_ping.h"

#include <QJsonObject>
#include <QStringDecoder>
#include <QtEndian>

#include "protocol/json.h"
#include "server/game_status/big_endian.h"
#include "server/game_status/plain_text.h"

namespace tollundra::server {
namespace {

// Asks for the status whatever the server's own version: the reply is the same for every protocol number.
constexpr qint32 kAnyProtocol = -1;
constexpr qint32 kStatusState = 1;
constexpr char kStatusPacket = 0x00;
constexpr char kLegacyPing[] = {'\xFE', '\x01', '\xFA'};
constexpr char kLegacyChannel[] = "MC|PingHost";
constexpr char kLegacyProtocol = 74;
constexpr char kKick = '\xFF';
// Counts UTF-8 bytes in the current request, but UTF-16 units in the legacy one.
constexpr qsizetype kLongestHost = 255;
constexpr int kVarIntBytes = 5;

// `end` is the index just past the number, where the next field starts, and has a meaning only
// when the reading is Complete.
struct VarInt {
    Reading reading = Reading::Incomplete;
    qint32 value = 0;
    qsizetype end = 0;
};

// Seven bits to a byte, the lowest first. The fifth byte holds only the top four bits of 32; one with more is no
// number the protocol writes.
VarInt readVarInt(const QByteArray& bytes, qsizetype at) {
    constexpr quint8 kTopBits = 0x0F;
    quint32 value = 0;
    for (int i = 0; i < kVarIntBytes; ++i) {
        if (at + i >= bytes.size()) return {};
        const auto byte = static_cast<quint8>(bytes[at + i]);
        if (i == kVarIntBytes - 1 && (byte & ~kTopBits) != 0) return {Reading::Malformed};
        // The bytes AC 02 give 0x2C, or 44, plus 2 shifted by seven bits, or 256: 300 in all. The
        // value is unsigned because the fifth byte reaches the top bit.
        value |= static_cast<quint32>(byte & 0x7F) << (7 * i);
        if ((byte & 0x80) == 0) return {Reading::Complete, static_cast<qint32>(value), at + i + 1};
    }
    return {Reading::Malformed};
}

// Shifts an unsigned copy, since a negative number shifted right would never reach zero: -1
// becomes FF FF FF FF 0F. The loop tests at its end so that 0 still writes one byte.
void writeVarInt(QByteArray& bytes, qint32 signedValue) {
    auto value = static_cast<quint32>(signedValue);
    do {
        const auto low = static_cast<char>(value & 0x7F);
        value >>= 7;
        bytes += value != 0 ? static_cast<char>(low | 0x80) : low;
    } while (value != 0);
}

QByteArray packet(const QByteArray& content) {
    QByteArray framed;
    writeVarInt(framed, static_cast<qint32>(content.size()));
    return framed + content;
}

// A text as the legacy ping writes it: its length in UTF-16 units, then the units, big-endian.
void writeLegacyText(QByteArray& bytes, const QString& text) {
    appendBigEndian(bytes, static_cast<quint16>(text.size()));
    for (const QChar unit : text) appendBigEndian(bytes, unit.unicode());
}

// Both counts must be there, or the whole reply is Malformed.
PingReading complete(const QString& name, std::optional<qint64> online, std::optional<qint64> limit) {
    if (!online || !limit) return {Reading::Malformed};
    return {Reading::Complete, {.name = plainText(name), .online = *online, .limit = *limit}};
}

PingReading readStatusJson(const QByteArray& text) {
    const auto status = json::parseObject(text);
    if (!status) return {Reading::Malformed};
    // A server may keep its counts to itself; it is online all the same.
    const QJsonObject players = (*status)["players"].toObject();
    // An absent key counts as 0, while one that is present but yields no count makes the reply
    // Malformed.
    const auto count = [&players](const char* key) {
        return players.contains(key) ? playerCount(json::optionalInteger(players[key])) : std::optional<qint64>(0);
    };
    PingReading reading = complete({}, count("online"), count("max"));
    // Set after complete(), which takes a text, because the description is handed on as the JSON
    // value it is.
    reading.status.name = plainText((*status)["description"]);
    return reading;
}

// Since the ping carries a version: "§1", the protocol, the version, the message, online and limit, apart by zeros.
// Before: the message, online and limit, apart by "§", which the message itself may hold.
PingReading readLegacyText(const QString& text) {
    if (text.startsWith(u"\u00A7"
                        "1")) {
        // With "§1", "127", "1.8", "Hello", "3" and "20" as fields, the message is field 3 and the
        // counts are fields 4 and 5.
        const QStringList fields = text.split(QChar(0));
        if (fields.size() < 6) return {Reading::Malformed};
        return complete(fields[3], playerCount(fields[4]), playerCount(fields[5]));
    }
    QStringList fields = text.split(QChar(0x00A7));
    if (fields.size() < 3) return {Reading::Malformed};
    // Taken from the end because of the separators in the message: "A§B§3§20" gives the limit 20,
    // then 3 online, and what is left is joined again to "A§B".
    const QString limit = fields.takeLast();
    const QString online = fields.takeLast();
    return complete(fields.join(QChar(0x00A7)), playerCount(online), playerCount(limit));
}

}  // namespace

QByteArray listPingRequest(const QString& host, quint16 port) {
    QByteArray handshake(1, kStatusPacket);
    writeVarInt(handshake, kAnyProtocol);
    const QByteArray address = host.toUtf8().left(kLongestHost);
    writeVarInt(handshake, static_cast<qint32>(address.size()));
    handshake += address;
    appendBigEndian(handshake, port);
    writeVarInt(handshake, kStatusState);
    // Both packets go out together. The second holds nothing but its id and asks for the status in
    // the state that the handshake has chosen.
    return packet(handshake) + packet(QByteArray(1, kStatusPacket));
}

PingReading readListPingReply(const QByteArray& received) {
    const VarInt length = readVarInt(received, 0);
    if (length.reading != Reading::Complete) return {length.reading};
    // Checked before waiting for the rest, so that a reply announcing too much is turned down at
    // once and not collected first.
    if (length.value <= 0 || length.value > kMostStatusBytes) return {Reading::Malformed};
    if (received.size() < length.end + length.value) return {Reading::Incomplete};

    const QByteArray content = received.mid(length.end, length.value);
    const VarInt id = readVarInt(content, 0);
    // The packet is whole by now, so a number that runs off its end is Malformed here, not
    // Incomplete.
    if (id.reading != Reading::Complete || id.value != kStatusPacket) return {Reading::Malformed};
    const VarInt size = readVarInt(content, id.end);
    // The text must fill the rest of the packet exactly, with no bytes left over.
    if (size.reading != Reading::Complete || size.value < 0 || size.end + size.value != content.size()) {
        return {Reading::Malformed};
    }
    return readStatusJson(content.mid(size.end));
}

QByteArray legacyPingRequest(const QString& host, quint16 port) {
    QByteArray request(kLegacyPing, sizeof kLegacyPing);
    writeLegacyText(request, kLegacyChannel);
    const QString address = host.left(kLongestHost);
    // Built apart because its length in bytes goes before it: for a host of 9 units, 1 for the
    // protocol, 2 + 18 for the text and 4 for the port make 25.
    QByteArray rest(1, kLegacyProtocol);
    writeLegacyText(rest, address);
    appendBigEndian(rest, static_cast<qint32>(port));
    appendBigEndian(request, static_cast<quint16>(rest.size()));
    return request + rest;
}

PingReading readLegacyPingReply(const QByteArray& received) {
    constexpr qsizetype kHead = 3;
    if (received.isEmpty()) return {Reading::Incomplete};
    // The first byte alone is enough to turn down another kind of reply, before the length has
    // arrived.
    if (received[0] != kKick) return {Reading::Malformed};
    if (received.size() < kHead) return {Reading::Incomplete};
    const qsizetype units = qFromBigEndian<quint16>(received.constData() + 1);
    if (units == 0) return {Reading::Malformed};
    // The length counts units of two bytes, so 20 units need 3 + 40 = 43 bytes. Whatever follows
    // them is ignored.
    if (received.size() < kHead + 2 * units) return {Reading::Incomplete};
    QStringDecoder decode(QStringConverter::Utf16BE);
    return readLegacyText(decode(received.mid(kHead, 2 * units)));
}

}  // namespace tollundra::server
