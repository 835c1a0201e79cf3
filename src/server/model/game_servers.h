// The live status of game servers: what the host's table says of some, and which of the others may be asked.
#pragma once

#include "server/game_status/game_server.h"
#include "server/game_status/status.h"
#include "server/model/users.h"

namespace tollundra::server {

// Empty for a server that the table does not list.
QJsonObject gameServerEntry(const Context& context, const QString& address, qint64 port);

// True unless the table says otherwise, or no server can have that port.
bool isGameServerUp(const Context& context, const QString& address, qint64 port);

// What the table says of a server it lists, which stands in place of asking it; nothing for one it does not list.
std::optional<GameAnswer> listedGameStatus(const Context& context, const QString& address, qint64 port);

// The game server of a stored server upload that the viewer may see, at that address and port and on that
// platform, when its platform has a protocol to ask it by. No other address is ever asked.
std::optional<GameServer> askableGameServer(const Context& context, const Viewer& viewer, const QString& address,
                                            qint64 port, const QString& platform);

// As the app reads it: an object for Pocket Edition ("iOS"), an array for other platforms, and "" for a server that
// is offline.
QJsonValue gameStatusJson(const GameAnswer& answer, const QString& platform);

}  // namespace tollundra::server
