/*
 * Ranks each mini game's players in SQL by joining the scores of the content file `highscores` to
 * the users; highscoresOf() then picks one player's row out of each ranking.
 */
#include "server/model/highscores.h"

#include "protocol/json.h"

namespace tollundra::server {

Sql selectHighscores(const Context& context, const QString& gameid) {
    const QJsonValue games = context.content.file("highscores");
    Sql query("SELECT");
    query.add(kUserSummaryColumns).add(", CAST(scores.value AS TEXT) AS score");
    // The user id breaks ties, so no rank occurs twice: scores of 50, 50 and 40 rank 1, 2 and 3.
    query.add(", row_number() OVER (ORDER BY scores.value DESC, users.id) AS rank");
    return query.add("FROM json_each(?) AS scores JOIN users ON users.udid = scores.key",
                     QString::fromUtf8(json::serialize(games[gameid].toObject())));
}

QJsonObject highscoresOf(const Context& context, const QString& udid) {
    QJsonObject highscores;
    for (const QString& gameid : context.content.file("highscores").toObject().keys()) {
        // The filter stays outside the ranking: inside, only the player's own row would be
        // numbered, always as 1.
        Sql query("SELECT rank, score FROM (");
        query.add(selectHighscores(context, gameid)).add(") WHERE udid = ?", udid);
        if (const auto row = context.db.row(query)) highscores.insert(gameid, row->json());
    }
    return highscores;
}

}  // namespace tollundra::server
