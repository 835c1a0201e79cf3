/*
 * Each reaction is a row for one player or device and one upload, and the SQL's conflict clauses
 * decide what a repeat does: a new rating overwrites, a second favourite is ignored, a view counts
 * again only after a day, and a history entry is renewed.
 */
#include "server/model/reactions.h"

#include "server/model/notifications.h"

namespace tollundra::server {

using namespace std::chrono_literals;

void rateUpload(const Context& context, const User& user, const Upload& upload, int stars) {
    // Has to be read before the insert, after which there is always a rating and the owner would
    // never be told.
    const bool isFirst = !ratingOf(context, user, upload.id);
    context.db.run("INSERT INTO ratings VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET stars = excluded.stars", upload.id,
                   user.id, stars);
    if (!isFirst || user.id == upload.ownerId) return;
    const QString message =
        QString("%1 gave '%2' %3 out of 5 stars.").arg(user.nickname, excerpt(upload.title), QString::number(stars));
    notify(context, upload.ownerId, {Topic::NewRating, "New Rating!", message, opensUpload(upload.id)});
}

std::optional<int> ratingOf(const Context& context, const Viewer& viewer, qint64 uploadId) {
    const qint64 stars =
        context.db.integer("SELECT stars FROM ratings WHERE upload_id = ? AND user_id = ?", uploadId, idOf(viewer));
    // 0 can stand for no rating because stars start at 1.
    return stars == 0 ? std::nullopt : std::optional<int>(stars);
}

void setFavorite(const Context& context, const User& user, const Upload& upload, bool isFavorite) {
    if (isFavorite) {
        context.db.run("INSERT OR IGNORE INTO favorites (user_id, upload_id) VALUES (?, ?)", user.id, upload.id);
    } else {
        context.db.run("DELETE FROM favorites WHERE user_id = ? AND upload_id = ?", user.id, upload.id);
    }
}

bool isFavoriteOf(const Context& context, const Viewer& viewer, qint64 uploadId) {
    return context.db.exists("SELECT 1 FROM favorites WHERE user_id = ? AND upload_id = ?", idOf(viewer), uploadId);
}

bool countView(const Context& context, const QString& device, const Upload& upload) {
    // Changes a row on the first look, or when the last counted one is at least 24 hours old.
    // Counted on Monday at 10:00, a look at 20:00 changes nothing and does not extend the wait;
    // one on Tuesday at 10:00 counts.
    const int changed = context.db.run(
        "INSERT INTO upload_views VALUES (?, ?, ?) "
        "ON CONFLICT DO UPDATE SET counted_at = excluded.counted_at WHERE counted_at <= ?",
        upload.id, device, context.now, context.ago(24h));
    if (changed > 0) context.db.run("UPDATE uploads SET views = views + 1 WHERE id = ?", upload.id);
    return changed > 0;
}

void rememberViewed(const Context& context, const User& user, const Upload& upload) {
    // REPLACE drops the earlier row and inserts a new one, where IGNORE would leave the upload at
    // its old place.
    context.db.run("INSERT OR REPLACE INTO history (user_id, upload_id) VALUES (?, ?)", user.id, upload.id);
}

}  // namespace tollundra::server
