/*
 * Fills a server in a temporary folder with made-up players, uploads, pictures and comments, and
 * times requests against it. The constructor writes the players first, because the uploads refer
 * to their ids. addPictures and addComments then find their uploads through the database, while
 * players_ keeps the accounts that write comments and ask for lists. timeGetSeeds hands its
 * request straight to the dispatcher, so its time holds no socket traffic.
 */
#include "driver/community.h"

#include <QRandomGenerator>
#include <QUuid>

#include "platform/desktop/local_players.h"
#include "platform/desktop/secrets.h"
#include "probe/readings.h"
#include "protocol/constants.h"
#include "protocol/escaping.h"
#include "protocol/json.h"
#include "protocol/scrambling.h"
#include "server/model/comments.h"
#include "server/model/identity.h"
#include "server/model/posting.h"
#include "server/sample/gallery.h"

namespace tollundra::bench {
namespace {

using server::Context;

constexpr int kRareUploads = 5;
constexpr int kUploadsInSight = 8;

QString words(QRandomGenerator& dice, int count) {
    // kRareWord must stay out of this list, or a search for it would match far more than its five
    // uploads.
    static const QStringList kWords =
        QString(
            "village desert temple jungle island spawn river canyon diamonds under the near with behind floating "
            "mountains lava cave forest lake walk north until you see a great for building mushroom snow horses")
            .split(' ');
    QStringList picked;
    while (picked.size() < count) picked << kWords[dice.bounded(kWords.size())];
    return picked.join(' ');
}

server::User addPlayer(const Context& context, const QString& udid, const QString& name, const QString& identifier) {
    return createUser(context, {.udid = udid, .nickname = name, .usertag = name.toLower()},
                      server::deviceHash(identifier));
}

// The default count reaches the query as LIMIT -1, which SQLite reads as no limit, so addPictures
// gets every upload.
std::vector<server::Upload> newestUploads(const Context& context, int count = -1) {
    std::vector<server::Upload> uploads;
    for (const server::Row& row :
         context.db.rows(server::Sql("SELECT id FROM uploads ORDER BY id DESC LIMIT ?", count))) {
        uploads.push_back(findUpload(context, row.integer("id")).value());
    }
    return uploads;
}

}  // namespace

Community::Community(int uploads, server::Durability durability)
    : server_({.store = {.dataDir = folder_.path(), .durability = durability}}),
      dispatcher_(server_.store(), server_.gameStatus(), server::allSubjects(), [](const QString&) {}) {
    server_.store().transact([&](const Context& context) {
        for (int number = 1; number <= kPlayers; ++number) {
            const QString name = QString("Player%1").arg(number);
            players_.push_back(addPlayer(context, "G:" + name, name, name));
        }
        // The fixed seed repeats the same draws from run to run, though the file names below still
        // differ, as they come from QUuid.
        QRandomGenerator dice(1);
        // The insert names Seeds and iOS outright, so this version fits them only while they are
        // the first section and platform in the settings.
        const QString version = context.content.settings().sections.front().platforms.front().versions.first();
        // Counting down makes the first row the oldest: of 3000 uploads it dates from 30,000
        // minutes ago and the last from 10, so the order by id is also the order by age.
        for (int left = uploads; left > 0; --left) {
            // With 3000 uploads the step is 600, so the word falls on 600, 1200, 1800, 2400 and
            // 3000. There must be at least five uploads, as the step is a divisor.
            const QString description = words(dice, 14) + (left % (uploads / kRareUploads) == 0 ? kRareWord : "");
            const int votes = dice.bounded(1, 30);
            // The stars are a sum over the votes that averages 3 to 5 each: 10 votes get from 30
            // to 50 stars.
            context.db.run(
                "INSERT INTO uploads (user_id, category, platform, version, title, description, filename, pictures, "
                "status, created_at, votes, stars, favorited, views) "
                "VALUES (?, 'Seeds', 'iOS', ?, ?, ?, ?, 1, 'approved', ?, ?, ?, ?, ?)",
                players_[dice.bounded(kPlayers)].id, version, words(dice, 2), description,
                QUuid::createUuid().toString(QUuid::Id128) + 'p', context.ago(std::chrono::minutes(10 * left)), votes,
                dice.bounded(3 * votes, 5 * votes + 1), dice.bounded(votes), dice.bounded(2000));
        }
    });
}

void Community::addPictures() {
    std::vector<server::Motif> motifs(scenery::kBiomeCount);
    for (int biome = 0; biome < scenery::kBiomeCount; ++biome) motifs[biome].biome = static_cast<scenery::Biome>(biome);
    const server::Gallery gallery = paintGallery(motifs);

    server_.store().transact([&](const Context& context) {
        const server::Folder pictures = context.pictures.unsynced();
        // Differs from the given context in the pictures folder alone, so the uploads are still
        // read within this transaction.
        const Context hasty{context.db, context.content, pictures, context.siteFiles, context.now};
        for (const server::Upload& upload : newestUploads(context)) {
            storeUploadPicture(hasty, upload, 1, gallery.at(motifs[upload.id % motifs.size()]));
        }
    });
}

void Community::addComments(int count) {
    server_.store().transact([&](const Context& context) {
        QRandomGenerator dice(2);
        for (const server::Upload& upload : newestUploads(context, kUploadsInSight)) {
            for (int left = count; left > 0; --left) {
                // Draws from the first kPlayers accounts, so the visitors that addDevice appends
                // write no comments.
                addComment(context, players_[dice.bounded(kPlayers)], {upload, words(dice, dice.bounded(3, 25))});
            }
        }
    });
}

void Community::addDevice(const QString& dataDir) {
    // The size of players_ keeps the names apart: after the 40 players the first device is
    // Visitor40, the next Visitor41.
    const QString name = QString("Visitor%1").arg(players_.size());
    LocalPlayers device(dataDir + "/players.json");
    device.signIn(name);
    server_.store().transact([&](const Context& context) {
        players_.push_back(addPlayer(context, device.signedIn()->player.id, name, secretAt(dataDir + "/identifier")));
    });
}

double Community::timeGetSeeds(const QString& sort, const QString& search) {
    const server::User& player = players_.front();
    const QJsonObject params{{"identifier", player.nickname},
                             {kPlayerKey, player.udid},
                             {"category", "Seeds"},
                             {"platform", "iOS"},
                             {"sort", sort},
                             {"searchString", search},
                             {"start", 0},
                             {"pop", 30}};
    const server::Request request{.method = server::Method::Post,
                                  .path = server::normalizedPath(kScriptPath),
                                  .headers = {{"host", "localhost"}},
                                  .body = encodeForm({"getSeeds", b64hash(json::serialize(params))})};
    server::Reply reply;
    // The request is complete before the clock starts, so encoding its parameters is not counted.
    const double time = threadTimeOf([&] { reply = dispatcher_.respondHere(request); });
    // An error or an empty page could come back quickly and pass for a good time, so the reply has
    // to name a file.
    if (!reply.body.contains("filename")) throw std::runtime_error("getSeeds gave " + reply.body.toStdString());
    return time;
}

}  // namespace tollundra::bench
