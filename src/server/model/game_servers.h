// What the host's table says about game servers. None of them is ever contacted.
#pragma once

#include "server/storage/context.h"

namespace tollundra::server {

// Empty for a server that the table does not list.
QJsonObject gameServerEntry(const Context& context, const QString& address, qint64 port);

// True unless the table says otherwise, or no server can have that port.
bool isGameServerUp(const Context& context, const QString& address, qint64 port);

// As the app reads it: an object for Pocket Edition, an array for other platforms, and "" for a server that is offline
// or not listed.
QJsonValue gameServerStatus(const Context& context, const QString& address, qint64 port, const QString& platform);

}  // namespace tollundra::server
