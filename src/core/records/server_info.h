// The live status of a game server.
#pragma once

#include <QJsonValue>
#include <QStringList>
#include <optional>

namespace tollundra {

struct ServerInfo {
    bool isOnline = false;
    QString name;  // What the server announces: its name, or its message of the day.

    struct Players {
        int online = 0;
        int limit = 0;
    };
    std::optional<Players> players;  // Only Pocket Edition and PC servers tell,
    QStringList playersList;         // and only the former give names.
};

// The status has a form of its own for each platform. Whatever is neither an object nor an array means offline.
ServerInfo parseServerInfo(const QJsonValue& status, const QString& platform);

}  // namespace tollundra
