/*
 * Turns the entries of the host's "news" and "updates" files into notifications. One path tells
 * subscribers of entries not yet in announced_bulletins and records them there as it goes; the
 * other gives a single player the first entry of each file and leaves that table alone.
 */
#include "server/model/bulletins.h"

#include "protocol/json.h"
#include "server/model/notifications.h"

namespace tollundra::server {
namespace {

void announce(const Context& context, const QString& file, Notification (*describe)(const QJsonObject&)) {
    auto notices = json::list(context.content.file(file), [&](const QJsonObject& entry) {
        // The count of inserted rows is the test: an entry already recorded adds none and is not
        // announced again.
        const bool isNew = context.db.run("INSERT OR IGNORE INTO announced_bulletins VALUES (?, ?)", file,
                                          json::text(entry["id"])) > 0;
        return isNew ? std::optional(describe(entry)) : std::nullopt;
    });
    // The files list the newest entry first: with new entries C and B above a known A, B is sent
    // before C.
    std::ranges::reverse(notices);
    for (const Notification& notice : notices) notifySubscribers(context, notice);
}

Notification describeNews(const QJsonObject& item) {
    return {Topic::News, "News", excerpt(json::text(item["header"])), {{"t", "news"}}};
}

Notification describeUpdate(const QJsonObject& update) {
    const QString message =
        QString("Minecraft %1 is out for %2!").arg(json::text(update["version"]), json::text(update["platform"]));
    return {Topic::Updates, "Update", message, {{"t", "snapshot"}}};
}

}  // namespace

void announceNewBulletins(const Context& context) {
    announce(context, "news", describeNews);
    announce(context, "updates", describeUpdate);
}

void announceLatestBulletins(const Context& context, qint64 userId) {
    for (const auto& [file, describe] : {std::pair("updates", &describeUpdate), std::pair("news", &describeNews)}) {
        const QJsonArray entries = context.content.file(file).toArray();
        if (!entries.isEmpty()) notify(context, userId, describe(entries.first().toObject()));
    }
}

QString newsPicturePath(const QJsonObject& item) { return "tollundra/news/" + json::text(item["id"]) + ".jpg"; }

// Lower case and no spaces: version "1.20 Pre 1" has its picture at "snapshots/1.20pre1.jpg".
QString updatePicturePath(const QJsonObject& update) {
    return "snapshots/" + json::text(update["version"]).toLower().remove(' ') + ".jpg";
}

}  // namespace tollundra::server
