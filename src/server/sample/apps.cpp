// Made-up companion apps and mini games with the players' scores, and the players on the partner's server.
#include "protocol/json.h"
#include "server/model/partner.h"
#include "server/sample/sample.h"

namespace tollundra::server {

void addSampleApps(Sample& sample) {
    Content& content = sample.content;
    const QJsonValue own = content.file("apps");
    // Either list with something in it counts as the host's own, and then the scores are left
    // alone too.
    if (!own["otherApps"].toObject().isEmpty() || !own["miniGames"].toArray().isEmpty()) return;

    const QJsonValue apps = sample.read("apps");
    QJsonObject highscores;
    for (const QJsonValue game : apps["miniGames"].toArray()) {
        QJsonObject scores;
        for (const auto* players : {&sample.players, &sample.lurkers}) {
            for (const User& player : *players) {
                // About four players in five get a score, a multiple of 5: draws of 10 and 20 give
                // 1000. Multiplying two draws makes low scores commoner than high ones.
                if (sample.chance(80)) scores.insert(player.udid, 5 * sample.between(4, 60) * sample.between(4, 60));
            }
        }
        highscores.insert(json::text(game["gameid"]), scores);
    }
    content.replace(sample.context.db, "apps", apps);
    content.replace(sample.context.db, "highscores", highscores);
}

void addSamplePartner(Sample& sample) {
    QJsonArray online;
    for (const User& player : sample.players) {
        // Names are listed without spaces, "Red Fox" as "RedFox". The two draws are independent,
        // so a player may like the partner without being online.
        if (sample.chance(40)) online.append(QString(player.nickname).remove(' '));
        if (sample.chance(60)) togglePartnerLike(sample.context, player);
    }
    sample.content.replace(sample.context.db, "partner", QJsonObject{{"players", online}});
}

}  // namespace tollundra::server
