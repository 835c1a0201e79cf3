// Reading uploads: who may see which, and the record that the app gets.
//
//     Sql query = selectUploads(call.caller, {.search = text});
//     query.add("AND uploads.category = ?", category).add("AND").add(kIsPublished);
//     query.add("ORDER BY uploads.created_at DESC, uploads.id DESC");
//     const QJsonArray seeds = jsonArray(fetchPage(call.db, query, paging).rows, uploadRecord);
#pragma once

#include "server/model/users.h"

namespace tollundra::server {

enum class UploadStatus { Unfinished, Pending, Approved, Featured, Reported, Deleted };

// What the server's own rules need of an upload.
struct Upload {
    bool isPublished() const { return status == UploadStatus::Approved || status == UploadStatus::Featured; }

    qint64 id = 0;
    qint64 ownerId = 0;
    Place place;
    QString title;
    UploadStatus status = UploadStatus::Unfinished;
    QString filename;
    int pictures = 0;
};

// Whatever its status, whoever asks.
std::optional<Upload> findUpload(const Context& context, qint64 id);

// Empty when there is none or the viewer may not see it.
std::optional<Upload> findVisibleUpload(const Context& context, qint64 id, const Viewer& viewer);

// Refuses with 404 when there is none or the viewer may not see it.
Upload visibleUpload(const Context& context, qint64 id, const Viewer& viewer);

// Refuses as visibleUpload does, and with 403 when it is somebody else's.
Upload ownUpload(const Context& context, qint64 id, const User& user);

// The one rule of who sees a row of `uploads`. Unfinished and deleted ones: nobody. Pending and reported ones: the
// owner and moderators. The section Private: also the owner's followers. The section Moderators: only moderators.
Sql visibleTo(const Viewer& viewer);

// A condition for lists that leave out even the viewer's own pending and reported uploads.
inline constexpr char kIsPublished[] = "uploads.status IN ('approved', 'featured')";

struct UploadSelection {
    // Only those whose title or description holds this text, in any letter case.
    QString search;
    // Further tables, beside `uploads` and the uploaders' `users`.
    Sql joins;
};

// The uploads that the viewer may see. The query ends in its WHERE clause, to be continued with AND or ORDER BY.
Sql selectUploads(const Viewer& viewer, const UploadSelection& selection = {});

// The app's record for a row of selectUploads, which also holds the column flag_notice.
QJsonObject uploadRecord(const Row& row);

// "YYYY-MM-DD", in the server's time zone.
QString calendarDate(UnixTime time);

// As the side menu shows it.
qint64 countUploadsOf(const Context& context, const User& user);

}  // namespace tollundra::server
