// Made-up companion apps and mini games, and the players' scores in those.
#include "protocol/json.h"
#include "server/sample/sample.h"

namespace tollundra::server {

void addSampleApps(Sample& sample) {
    Content& content = sample.context.content;
    const QJsonValue own = content.file("apps");
    if (!own["otherApps"].toObject().isEmpty() || !own["miniGames"].toArray().isEmpty()) return;

    const QJsonValue apps = sample.read("apps");
    QJsonObject highscores;
    for (const QJsonValue game : apps["miniGames"].toArray()) {
        QJsonObject scores;
        for (const User& player : sample.players) {
            if (sample.chance(80)) scores.insert(player.udid, 5 * sample.between(4, 60) * sample.between(4, 60));
        }
        highscores.insert(json::text(game["gameid"]), scores);
    }
    content.replace("apps", apps);
    content.replace("highscores", highscores);
}

}  // namespace tollundra::server
