// The community's rankings, and the questions of "Guess the best seed".
#include "protocol/json.h"
#include "server/dispatch/paging.h"
#include "server/dispatch/subject.h"
#include "server/model/highscores.h"
#include "server/model/uploads.h"

namespace tollundra::server {
namespace {

using namespace std::chrono_literals;

// Online is whoever's next sign of life is not yet overdue.
Reply getWhoIsOnline(const Call& call) {
    const std::chrono::seconds pause(json::integer(call.content.settings().app["backgroundRefreshTime"], 60'000) /
                                     1000);
    Sql query("SELECT");
    // Few are online among many, so they are found by their activity and then sorted, rather than all walked by name.
    query.add(kUserSummaryColumns)
        .add("FROM users INDEXED BY users_by_activity WHERE status_badge AND active_at >= ?", call.ago(pause + 8s));
    return pageReply(call, "users", query.add("ORDER BY nickname_key"));
}

Reply getTopUsers(const Call& call) {
    Sql query("SELECT");
    query.add(kUserSummaryColumns).add(", cnt FROM users JOIN (SELECT followed_id, count(*) AS cnt FROM follows");
    query.add("GROUP BY followed_id ORDER BY cnt DESC, followed_id LIMIT 25) ON followed_id = users.id");
    return pageReply(call, "users", query.add("ORDER BY cnt DESC, users.id"));
}

Reply getMinigamesHighscore(const Call& call) {
    return pageReply(call, "users", selectHighscores(call, call.params.text("gameid")).add("ORDER BY rank"));
}

Reply getHighscoresOfUser(const Call& call) { return highscoresOf(call, call.params.text("fetchUdid")); }

Reply getTriviaSeeds(const Call& call) {
    Sql query = selectUploads(std::nullopt);
    query.add(
        "AND uploads.id IN (SELECT id FROM uploads WHERE category IN ('Seeds', 'Creations') AND pictures > 0 AND");
    query.add(kIsPublished).add("ORDER BY random() LIMIT 2) ORDER BY random()");
    return jsonArray(call.db.rows(query), uploadRecord);
}

}  // namespace

Subject statisticsSubject() {
    return {.actions = {
                {"get_who_is_online", Access::Anyone, getWhoIsOnline, Kind::Read},
                {"get_top_users", Access::Anyone, getTopUsers, Kind::Read},
                {"get_minigames_highscore", Access::Anyone, getMinigamesHighscore, Kind::Read},
                {"getHighscoresOfUser", Access::Anyone, getHighscoresOfUser, Kind::Read},
                {"get_trivia_seeds", Access::Anyone, getTriviaSeeds, Kind::Read},
            }};
}

}  // namespace tollundra::server
