/*
 * Turns a ranking or a user's id into a request, and the JSON reply into typed records for the
 * caller's callback. The parsers run between reply and callback, so callers never see raw JSON.
 */
#include "media/statistics/api.h"

#include "core/network/page_reply.h"

namespace tollundra::media {
namespace {

QString actionOf(Ranking::Kind kind) {
    if (kind == Ranking::Kind::Online) return "get_who_is_online";
    return kind == Ranking::Kind::MostFollowed ? "get_top_users" : "get_minigames_highscore";
}

// A row without a readable user gives no record. The figure comes from "score", with "cnt" as the
// fallback, so one parser serves all three rankings.
std::optional<RankedUser> parseRankedUser(const QJsonObject& row) {
    const std::optional<UserSummary> user = parseUserSummary(row);
    if (!user) return std::nullopt;
    return RankedUser{*user, json::text(row["score"], json::text(row["cnt"]))};
}

// The reply's keys are the game ids. Entries that aren't objects are skipped: {"7": {...}, "ok":
// true} leaves only "7".
Highscores parseHighscores(const QJsonObject& reply) {
    Highscores highscores;
    for (const QString& gameid : reply.keys()) {
        const QJsonValue entry = reply[gameid];
        if (entry.isObject()) highscores.insert(gameid, {json::text(entry["rank"]), json::text(entry["score"])});
    }
    return highscores;
}

}  // namespace

void api::getRanking(const Owner& owner, const Ranking& ranking, PageRange range, OnReply<RankingPage> done) {
    Request request{actionOf(ranking.kind), {{"start", range.start}, {"pop", range.pop}}};
    if (ranking.kind == Ranking::Kind::MiniGame) request.params["gameid"] = ranking.gameid.json();
    creator::ask(owner, request, reply::page<RankingPage>("users", parseRankedUser), std::move(done));
}

void api::getHighscoresOfUser(const Owner& owner, const QString& udid, OnReply<Highscores> done) {
    creator::ask(owner, {"getHighscoresOfUser", {{"fetchUdid", udid}}}, reply::object(parseHighscores),
                 std::move(done));
}

}  // namespace tollundra::media
