// The device's game network: who is playing, and the leaderboards. Answers come on a later frame.
#pragma once

#include <QString>
#include <optional>

#include "platform/lifetime.h"

namespace tollundra {

struct GamePlayer {
    QString id;
    QString alias;

    bool operator==(const GamePlayer&) const = default;
};

class GameNetwork {
public:
    virtual ~GameNetwork() = default;

    // Connects, logs in where the system needs that, and reports the local player: empty when nobody is signed in.
    void requestPlayer(Owner owner, std::function<void(const std::optional<GamePlayer>&)> onPlayer) const;
    // The local player's best score: empty without a player or a score.
    void requestScore(Owner owner, const QString& leaderboard, std::function<void(std::optional<int>)> onScore) const;

    // What the address "gamecenter:" stands for: a sheet to sign in, switch or sign out. Closing it reports a resume.
    virtual void showSignIn() = 0;

    // The leaderboard keeps each player's best.
    virtual void submitScore(const QString& leaderboard, int score) = 0;
    virtual void showLeaderboard(const QString& leaderboard) = 0;

private:
    virtual std::optional<GamePlayer> localPlayer() const = 0;
    virtual std::optional<int> bestScore(const QString& leaderboard) const = 0;
};

GameNetwork& gameNetwork();

}  // namespace tollundra
