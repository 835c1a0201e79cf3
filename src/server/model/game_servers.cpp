#include "server/model/game_servers.h"

#include <limits>

namespace tollundra::server {

QJsonObject gameServerEntry(const Context& context, const QString& address, qint64 port) {
    return context.content.file("game_servers")[address.toLower() + ':' + QString::number(port)].toObject();
}

bool isGameServerUp(const Context& context, const QString& address, qint64 port) {
    return port <= std::numeric_limits<quint16>::max() &&
           gameServerEntry(context, address, port).value("online").toBool(true);
}

}  // namespace tollundra::server
