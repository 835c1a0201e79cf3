// The mini games' rankings, from the host's highscores.json. Scores of players who are not registered do not count.
#pragma once

#include "server/model/users.h"

namespace tollundra::server {

// Summaries with their `score` and `rank`, without an order.
Sql selectHighscores(const Context& context, const QString& gameid);

// {rank, score} by `gameid`, for the games that the player has played.
QJsonObject highscoresOf(const Context& context, const QString& udid);

}  // namespace tollundra::server
