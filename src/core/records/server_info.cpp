/*
 * Reads a server's status reply, whose form depends on the platform, into a ServerInfo.
 */
#include "core/records/server_info.h"

#include "protocol/json.h"

namespace tollundra {
namespace {

// Both counts must be numbers, or neither is given, so that an unknown count does not pass for 0.
std::optional<ServerInfo::Players> playersOf(const QJsonValue& online, const QJsonValue& limit) {
    if (!json::optionalNumber(online) || !json::optionalNumber(limit)) return std::nullopt;
    return ServerInfo::Players{json::count(online), json::count(limit)};
}

}  // namespace

ServerInfo parseServerInfo(const QJsonValue& status, const QString& platform) {
    // An object or array counts as online even when its form does not fit the platform and the
    // rest stays empty.
    ServerInfo info{.isOnline = status.isObject() || status.isArray()};
    if (platform == "iOS" && status.isObject()) {
        info.name = json::text(status["HostName"]);
        info.players = playersOf(status["Players"], status["MaxPlayers"]);
        info.playersList = json::texts(status["playersList"]);
    } else if (platform == "PC" && status.isArray()) {
        info.name = json::text(status[3]);
        info.players = playersOf(status[4], status[5]);
    }
    return info;
}

}  // namespace tollundra
