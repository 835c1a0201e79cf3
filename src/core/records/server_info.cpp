#include "core/records/server_info.h"

#include "protocol/json.h"

namespace tollundra {

ServerInfo parseServerInfo(const QJsonValue& status, const QString& platform) {
    ServerInfo info{.isOnline = status.isObject() || status.isArray()};
    if (platform == "iOS" && status.isObject()) {
        info.name = json::text(status["HostName"]);
        info.players = {json::count(status["Players"]), json::count(status["MaxPlayers"])};
        info.playersList = json::texts(status["playersList"]);
    } else if (platform == "PC" && status.isArray()) {
        info.name = json::text(status[3]);
        info.players = {json::count(status[4]), json::count(status[5])};
    }
    return info;
}

}  // namespace tollundra
