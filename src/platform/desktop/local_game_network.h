// The desktop's game network: players and leaderboards that live on this device.
#pragma once

#include "platform/desktop/local_players.h"
#include "platform/desktop/system_sheet.h"

namespace tollundra {

class LocalGameNetwork final : public GameNetwork {
public:
    // Signs `alias` in. Without one, a new device starts with a player named after the system's user.
    LocalGameNetwork(const QString& path, const std::optional<QString>& alias);

    LocalPlayers& players() { return players_; }

    void showSignIn() override;
    void submitScore(const QString& leaderboard, int score) override { players_.recordScore(leaderboard, score); }
    void showLeaderboard(const QString& leaderboard) override;

private:
    std::optional<GamePlayer> localPlayer() const override;
    std::optional<int> bestScore(const QString& leaderboard) const override;

    LocalPlayers players_;
    Scoped<Group> sheet_;
};

}  // namespace tollundra
