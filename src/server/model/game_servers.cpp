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

QJsonValue gameServerStatus(const Context& context, const QString& address, qint64 port, const QString& platform) {
    const QJsonObject entry = gameServerEntry(context, address, port);
    if (entry.isEmpty() || !isGameServerUp(context, address, port)) return "";

    const QString name = entry["name"].toString(address);
    const QJsonValue players = entry["players"];
    const qint64 online = players.isArray() ? players.toArray().size() : players.toInteger();
    const qint64 limit = entry["maxPlayers"].toInteger(online);
    if (platform != "iOS") return QJsonArray{"", "", "", name, online, limit};
    return QJsonObject{{"HostName", name},
                       {"Players", online},
                       {"MaxPlayers", limit},
                       {"playersList", players.isArray() ? players : QJsonValue(false)}};
}

}  // namespace tollundra::server
