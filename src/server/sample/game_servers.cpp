// Who is playing on the sample's game servers. The newest of each platform is sponsored.
#include "server/sample/sample.h"

namespace tollundra::server {
namespace {

QJsonObject makeStatus(Sample& sample, const Upload& upload) {
    QJsonArray names;
    // Drawn once for a server, so that some are fuller than others.
    const int attendance = sample.between(5, 60);
    for (const User& player : sample.players) {
        if (sample.chance(attendance)) names.append(player.nickname);
    }
    // The part between the first two dots: "a.oakton.b" gives "Welcome to Oakton!". As for places,
    // 45 players and a draw of 1 make (2 + 1) * 20 = 60, so there is room left even then.
    const QString town = upload.title.section('.', 1, 1);
    return {{"name", "Welcome to " + town.left(1).toUpper() + town.mid(1) + '!'},
            {"players", names},
            {"maxPlayers", (names.size() / 20 + sample.between(1, 3)) * 20}};
}

}  // namespace

void addSampleGameServers(Sample& sample) {
    const Context& context = sample.context;
    // Starts from the existing table, so entries under other keys stay.
    QJsonObject table = context.content.file("game_servers").toObject();
    for (const Upload& upload : sample.uploads) {
        if (upload.place.category != "Servers" || sample.chance(15)) continue;
        // Upload carries no port, so it is read from the row; title and port together form the
        // key.
        const qint64 port = context.db.integer("SELECT port FROM uploads WHERE id = ?", upload.id);
        table[upload.title + ':' + QString::number(port)] = makeStatus(sample, upload);
    }
    sample.content.replace(context.db, "game_servers", table);
    context.db.run(
        "UPDATE uploads SET sponsored = 1 WHERE id IN "
        "(SELECT max(id) FROM uploads WHERE category = 'Servers' GROUP BY platform)");
}

}  // namespace tollundra::server
