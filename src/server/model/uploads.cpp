#include "server/model/uploads.h"

#include <QDateTime>
#include <QTimeZone>

#include "protocol/json.h"
#include "server/failures.h"
#include "server/model/notifications.h"

namespace tollundra::server {
namespace {

// The search index is made of runs of three characters, and cannot find anything shorter.
constexpr qsizetype kShortestIndexedSearch = 3;

UploadStatus statusNamed(const QString& name) {
    static const QStringList kNames{"unfinished", "pending", "approved", "featured", "reported", "deleted"};
    return static_cast<UploadStatus>(kNames.indexOf(name));
}

std::optional<Upload> findUploadWhere(const Context& context, const Sql& condition) {
    Sql query("SELECT id, user_id, category, platform, version, title, status, filename, pictures FROM uploads WHERE");
    const auto row = context.db.row(query.add(condition));
    if (!row) return std::nullopt;
    return Upload{.id = row->integer("id"),
                  .ownerId = row->integer("user_id"),
                  .place = {row->text("category"), row->text("platform"), row->text("version")},
                  .title = row->text("title"),
                  .status = statusNamed(row->text("status")),
                  .filename = row->text("filename"),
                  .pictures = static_cast<int>(row->integer("pictures"))};
}

}  // namespace

std::optional<Upload> findUpload(const Context& context, qint64 id) { return findUploadWhere(context, {"id = ?", id}); }

std::optional<Upload> findVisibleUpload(const Context& context, qint64 id, const Viewer& viewer) {
    return findUploadWhere(context, Sql("id = ? AND", id).add(visibleTo(viewer)));
}

Upload visibleUpload(const Context& context, qint64 id, const Viewer& viewer) {
    return found(findVisibleUpload(context, id, viewer), "upload");
}

Upload ownUpload(const Context& context, qint64 id, const User& user) {
    Upload upload = visibleUpload(context, id, user);
    if (upload.ownerId != user.id) throw Refusal(Status::Forbidden, "not the owner");
    return upload;
}

Sql visibleTo(const Viewer& viewer) {
    Sql condition("uploads.status NOT IN ('unfinished', 'deleted')");
    if (viewer && viewer->moderator) return condition;

    const qint64 id = idOf(viewer);
    condition.add("AND uploads.category != 'Moderators' AND (uploads.user_id = ? OR", id).add(kIsPublished);
    return condition.add(
        "AND (uploads.category != 'Private' OR "
        "uploads.user_id IN (SELECT followed_id FROM follows WHERE follower_id = ?)))",
        id);
}

Sql selectUploads(const Viewer& viewer, const UploadSelection& selection) {
    const QString& search = selection.search;
    const bool isIndexedSearch = search.toUcs4().size() >= kShortestIndexedSearch;

    Sql query("SELECT uploads.*, users.udid, users.nickname, users.avatar, users.bios");
    // The app opens no upload of this status, and a moderator must get in to take the report back. Of two columns
    // with one name, a row holds the later.
    if (!viewer || !viewer->moderator) query.add(", iif(uploads.reported, 'reported', uploads.status) AS status");
    query.add("FROM uploads");
    // Left to itself, SQLite walks a whole section in the order of its sort rather than sort a few hits.
    if (isIndexedSearch) query.add("NOT INDEXED");
    query.add("JOIN users ON users.id = uploads.user_id").add(selection.joins).add("WHERE").add(visibleTo(viewer));

    if (isIndexedSearch) {
        const QString phrase = '"' + QString(search).replace('"', "\"\"") + '"';
        query.add("AND uploads.id IN (SELECT rowid FROM upload_search WHERE upload_search MATCH ?)", phrase);
    } else if (!search.isEmpty()) {
        query.add("AND (contains(uploads.title, ?) OR contains(uploads.description, ?))", search, search);
    }
    return query;
}

QJsonObject uploadRecord(const Row& row) {
    QJsonObject record{
        {"date", calendarDate(row.integer("created_at"))},
        {"seed", row["title"]},
        {"user", row["nickname"]},
        {"header", excerpt(row.text("description"))},
        {"directions", row["description"]},
        {"worldType", row["world_type"]},
        {"skinApplied", row["skin_applied"]},
        {"videos", json::parseArray(row.text("videos").toUtf8()).value_or(QJsonArray())},
        {"sticky", json::yesNo(row.flag("sticky"))},
        {"reported", json::yesNo(row.flag("reported"))},
        {"userStickied", row.flag("user_stickied")},
        {"flagged", row.flag("flagged")},
        {"isSponsored", row.flag("sponsored")},
    };
    for (const char* key : {"id", "port", "udid", "avatar", "bios", "votes", "stars", "views", "favorited", "status",
                            "category", "platform", "version", "filename", "pictures"}) {
        record.insert(QLatin1StringView(key), row[key]);
    }
    return record;
}

// Each thread keeps its own copy of the host's time zone: asking for the local time instead takes a lock of the
// system's, for which every thread that lists uploads would queue.
QString calendarDate(UnixTime time) {
    thread_local const QTimeZone zone = QTimeZone::systemTimeZone();
    return QDateTime::fromSecsSinceEpoch(time, zone).date().toString(Qt::ISODate);
}

qint64 countUploadsOf(const Context& context, const User& user) {
    return context.db.integer(Sql("SELECT count(*) FROM uploads WHERE user_id = ? AND", user.id).add(visibleTo(user)));
}

}  // namespace tollundra::server
