/*
 * Answers status questions about game servers in two ways. For a listed server, listedGameStatus()
 * builds the status from its entry in the content file `game_servers`; askableGameServer() picks
 * out the others that may be queried, by a matching upload. gameStatusJson() then gives an answer
 * the shape that the platform calls for.
 */
#include "server/model/game_servers.h"

#include <limits>

#include "protocol/json.h"
#include "server/model/uploads.h"

namespace tollundra::server {
namespace {

constexpr char kPocketPlatform[] = "iOS";
constexpr char kPcPlatform[] = "PC";

}  // namespace

QJsonObject gameServerEntry(const Context& context, const QString& address, qint64 port) {
    // The key is the address in lower case, a colon and the port: "Alpha" with 7 looks up
    // "alpha:7", so keys in the table must be in lower case to be found.
    return context.content.file("game_servers")[address.toLower() + ':' + QString::number(port)].toObject();
}

bool isGameServerUp(const Context& context, const QString& address, qint64 port) {
    return port <= std::numeric_limits<quint16>::max() &&
           gameServerEntry(context, address, port).value("online").toBool(true);
}

std::optional<GameAnswer> listedGameStatus(const Context& context, const QString& address, qint64 port) {
    const QJsonObject entry = gameServerEntry(context, address, port);
    if (entry.isEmpty()) return std::nullopt;
    // An empty answer inside a filled optional means listed but offline, unlike the nullopt above.
    if (!isGameServerUp(context, address, port)) return GameAnswer();

    const QJsonValue players = entry["players"];
    // "players" is either a list of names or a plain number: two names give 2 online and the list,
    // while 7 gives 7 online and no list.
    const qint64 online = players.isArray() ? players.toArray().size() : players.toInteger();
    return GameStatus{.name = entry["name"].toString(address),
                      .online = online,
                      .limit = entry["maxPlayers"].toInteger(online),
                      .players = players.isArray() ? std::optional(json::texts(players)) : std::nullopt};
}

std::optional<GameServer> askableGameServer(const Context& context, const Viewer& viewer, const QString& address,
                                            qint64 port, const QString& platform) {
    // Must come before the cast to quint16 below, which would turn 65537 into 1.
    if (port <= 0 || port > std::numeric_limits<quint16>::max()) return std::nullopt;
    if (platform != kPcPlatform && platform != kPocketPlatform) return std::nullopt;
    const bool isStored = context.db.exists(
        Sql("SELECT 1 FROM uploads WHERE title = ? AND port = ? AND category = 'Servers' AND platform = ? AND", address,
            port, platform)
            .add(visibleTo(viewer)));
    if (!isStored) return std::nullopt;
    const auto protocol = platform == kPcPlatform ? StatusProtocol::ListPing : StatusProtocol::PocketPing;
    return GameServer{protocol, address, static_cast<quint16>(port)};
}

QJsonValue gameStatusJson(const GameAnswer& answer, const QString& platform) {
    if (!answer) return "";
    if (platform != kPocketPlatform) return QJsonArray{"", "", "", answer->name, answer->online, answer->limit};
    // "playersList" is false when the names are unknown, and an empty array when the list is known
    // to be empty.
    return QJsonObject{
        {"HostName", answer->name},
        {"Players", answer->online},
        {"MaxPlayers", answer->limit},
        {"playersList", answer->players ? QJsonValue(QJsonArray::fromStringList(*answer->players)) : false}};
}

}  // namespace tollundra::server
