/*
 * Answers questions about the local player through a timer of 0 ms, so that the callback does not
 * run inside the request itself.
 */
#include "platform/device/game_network.h"

#include "platform/time/timers.h"

namespace tollundra {

void GameNetwork::requestPlayer(Owner owner, std::function<void(const std::optional<GamePlayer>&)> onPlayer) const {
    // The player is looked up now, so a sign-in before the timer fires does not change this
    // answer.
    after(std::move(owner), 0ms, std::bind_front(std::move(onPlayer), localPlayer()));
}

void GameNetwork::requestScore(Owner owner, const QString& leaderboard,
                               std::function<void(std::optional<int>)> onScore) const {
    after(std::move(owner), 0ms, std::bind_front(std::move(onScore), bestScore(leaderboard)));
}

}  // namespace tollundra
