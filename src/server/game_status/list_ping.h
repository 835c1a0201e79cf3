// The status question of the PC game over TCP: the server list ping, and the older ping for servers that predate it.
//
// A ping sends one request and reads one reply from the bytes received so far; ListPingProbe drives the socket.
#pragma once

#include <QByteArray>

#include "server/game_status/status.h"

namespace tollundra::server {

struct PingReading {
    Reading reading = Reading::Incomplete;
    // Set when the reading is complete.
    GameStatus status;
};

// A handshake for the status state, then the status request: each a packet framed by its length as a VarInt.
QByteArray listPingRequest(const QString& host, quint16 port);

// The status response: one packet holding a JSON object with `players` (`online`, `max`) and a `description`.
PingReading readListPingReply(const QByteArray& received);

// 0xFE 0x01 and the host it is meant for, which servers of every age since the ping exists answer.
QByteArray legacyPingRequest(const QString& host, quint16 port);

// A kick packet (0xFF) whose UTF-16 text holds the message of the day and the counts, in one of two layouts.
PingReading readLegacyPingReply(const QByteArray& received);

}  // namespace tollundra::server
