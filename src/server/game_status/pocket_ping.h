// The status questions of the Pocket Edition game over UDP: the unconnected ping for the name and the counts, and the
// query, which some servers answer, for the players' names. Each reply is one datagram.
#pragma once

#include <QByteArray>

#include "server/game_status/status.h"

namespace tollundra::server {

// An unconnected ping: its id, a time stamp, the offline message magic and the asker's id.
QByteArray unconnectedPing(qint64 time, quint64 asker);

// The pong: a server id text of fields apart by ";", the second the server's name, the fifth and sixth the counts.
// The status has no names of players.
std::optional<GameStatus> readPong(const QByteArray& datagram);

// The query's first step, which asks for a challenge token; `session` identifies the asker in every reply.
QByteArray queryHandshake(qint32 session);

// The token, from the handshake's reply.
std::optional<qint32> readChallenge(const QByteArray& datagram, qint32 session);

// The full statistics, which also list the players.
QByteArray fullStatRequest(qint32 session, qint32 token);

// The names of the players, from the full statistics.
std::optional<QStringList> readFullStat(const QByteArray& datagram, qint32 session);

// The kinds of datagram a server answers with, by their first byte.
inline constexpr char kPongPacket = 0x1C;
inline constexpr char kChallengePacket = 0x09;
inline constexpr char kFullStatPacket = 0x00;

}  // namespace tollundra::server
