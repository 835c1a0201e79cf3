// What a game server says about itself when asked, and how long that may take.
#pragma once

#include <QString>
#include <QStringList>
#include <chrono>
#include <optional>

namespace tollundra::server {

struct GameStatus {
    bool operator==(const GameStatus&) const = default;

    // The message of the day, or the name the server announces, as plain text.
    QString name;
    qint64 online = 0;
    qint64 limit = 0;
    // The names of the players online, when the server tells them.
    std::optional<QStringList> players;
};

// Empty when the server is offline, or answered nothing that could be read.
using GameAnswer = std::optional<GameStatus>;

// How a reply that arrives in pieces stands so far.
enum class Reading { Incomplete, Malformed, Complete };

// What no well-behaved server sends more of. More than this is taken for a broken or hostile one.
inline constexpr qsizetype kMostStatusBytes = 256 << 10;
inline constexpr qsizetype kMostDatagramBytes = 16 << 10;
inline constexpr qsizetype kLongestName = 200;
inline constexpr qsizetype kMostPlayerNames = 1000;

// A count of players as a server may announce it: whole, not negative, and not absurd.
inline std::optional<qint64> playerCount(std::optional<qint64> announced) {
    constexpr qint64 kMostPlayers = 1'000'000'000;
    if (!announced || *announced < 0 || *announced > kMostPlayers) return std::nullopt;
    return announced;
}
inline std::optional<qint64> playerCount(const QString& announced) {
    bool isNumber = false;
    const qint64 count = announced.trimmed().toLongLong(&isNumber);
    return isNumber ? playerCount(count) : std::nullopt;
}

}  // namespace tollundra::server
