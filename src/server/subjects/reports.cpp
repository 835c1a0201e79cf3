// Reporting an upload or a comment, and the moderators' list of open reports.
#include "protocol/reports.h"

#include <QDateTime>
#include <algorithm>

#include "server/dispatch/paging.h"
#include "server/dispatch/subject.h"
#include "server/model/comments.h"
#include "server/model/posting_pace.h"
#include "server/model/reports.h"

namespace tollundra::server {
namespace {

// The reasons are the host's, so this only keeps out what no list would hold.
constexpr qsizetype kMostReasonBytes = 200;

// The key is a parameter because the actions name it differently: "reportid" when reporting or
// checking, "report_id" when a moderator opens the object. It holds the id of the upload or
// comment, whereas closeNamedReport and getResolveMessage read "reportid" as the id of the report
// itself.
Reported namedObject(const Call& call, const char* idKey) {
    return {call.params.oneOf("type", {"upload", "comment"}), call.params.integer(idKey)};
}

// The upload that the object is, or stands under. 0 for a comment on a video, and empty for one that has gone.
std::optional<qint64> uploadIdOf(const Context& context, const Reported& object) {
    // The id is handed back without a look at the uploads table, so a caller still has to check
    // that the upload exists and may be seen.
    if (object.type == "upload") return object.id;
    const auto comment = context.db.row("SELECT upload_id FROM comments WHERE id = ?", object.id);
    return comment ? std::optional(comment->integer("upload_id")) : std::nullopt;
}

Reply checkIfReportExists(const Call& call) {
    return hasOpenReport(call, namedObject(call, "reportid")) ? "Reported" : "Not reported";
}

Reply submitReport(const Call& call) {
    const Reported object = namedObject(call, "reportid");
    // The lookup has three outcomes: empty for a comment that has gone, 0 for one on a video, and
    // otherwise the upload to check.
    const qint64 uploadId = found(uploadIdOf(call, object), "comment");
    // The result is not used; the call is there as a check. A comment on a video skips it, having
    // no upload to look up, but an upload named with id 0 still goes through it.
    if (object.type == "upload" || uploadId != 0) visibleUpload(call, uploadId, call.caller);
    const QString reason = call.params.text("reason", kMostReasonBytes);
    const QString message = call.params.text("message", kReportMessageBytes);
    // Comes after the object and the texts have been checked, so that a request refused above does
    // not reach it, and before fileReport, so that a refusal here files nothing.
    paceReport(call, call.user());
    fileReport(call, call.user(), object, reason, message);
    return "Reported";
}

// Takes the columns under their SQL aliases and then replaces the two times, which the query
// returns as seconds since 1970, with text.
QJsonObject reportRecord(const Row& row) {
    QJsonObject record = row.json();
    record["date"] = QDateTime::fromSecsSinceEpoch(row.integer("date")).toString("yyyy-MM-dd HH:mm");
    // uDate is null when the LEFT JOIN found no upload, that is for a report on a comment or on an
    // upload that has gone. Such a record gets an empty string instead of a date.
    record["uDate"] = row["uDate"].isNull() ? QString() : calendarDate(row.integer("uDate"));
    return record;
}

Reply getReports(const Call& call) {
    // Both LEFT JOINs keep a report whose object has gone. They also test the type, since upload 7
    // and comment 7 may both exist and object_id alone would match either. Mind the aliases: in
    // the reply, "reason" is the reporter's message, and the reason itself is "reasonType".
    Sql query(
        "SELECT reports.id, object_id AS report_id, type, users.nickname, users.udid AS reporter, "
        "reports.reason AS reasonType, reports.message AS reason, reports.created_at AS date, "
        "iif(type = 'comment', coalesce(comments.message, 'Removed comment'), '') AS cMessage, "
        "coalesce(uploads.title, '') AS uSeed, uploads.created_at AS uDate, uploads.platform AS uPlatform, "
        "uploads.version AS uVersion, uploads.filename AS uFilename "
        "FROM reports JOIN users ON users.id = reporter_id "
        "LEFT JOIN uploads ON type = 'upload' AND uploads.id = object_id "
        "LEFT JOIN comments ON type = 'comment' AND comments.id = object_id WHERE state = 'open'");
    // Extends the WHERE clause, so it must come before the ORDER BY. cMessage already holds its
    // placeholder here, so a search can also match "Removed comment".
    if (const QString search = call.params.textOr("searchString"); !search.isEmpty()) {
        query.add(
            "AND (contains(uSeed, ?) OR contains(cMessage, ?) OR contains(users.nickname, ?) "
            "OR contains(reports.reason, ?) OR contains(reports.message, ?))",
            search, search, search, search, search);
    }
    return pageReply(call, "reports", query.add("ORDER BY reports.id DESC"), reportRecord);
}

// Counted from 1, as the caller will get the thread; 0 when the comment is not among those.
qint64 placeInThread(const Call& call, const Upload& upload, qint64 commentId) {
    // Reads the whole thread, because the place depends on the sort and on what this caller may
    // see.
    const Rows thread =
        call.db.rows(selectComments(upload, call.caller).add(commentOrder(call.params.text("commentsSort"))));
    const auto comment = std::ranges::find(thread, commentId, [](const Row& row) { return row.integer("id"); });
    return comment == thread.end() ? 0 : comment - thread.begin() + 1;
}

Reply getReportedUpload(const Call& call) {
    const Reported object = namedObject(call, "report_id");
    // A comment that has gone becomes 0, just like one on a video, so both end in the same lookup.
    // If that finds nothing, the moderator gets an empty list and not an error.
    const auto upload = findVisibleUpload(call, uploadIdOf(call, object).value_or(0), call.caller);
    if (!upload) return QJsonObject{{"seeds", QJsonArray()}};

    // Selected again because uploadRecord needs a row with the columns of selectUploads, not the
    // Upload found above.
    const Rows rows = call.db.rows(selectUploads(call.caller).add("AND uploads.id = ?", upload->id));
    QJsonObject page{{"seeds", jsonArray(rows, uploadRecord)}};
    if (object.type == "comment") page["commentBatch"] = placeInThread(call, *upload, object.id);
    return page;
}

// The verdict is a template argument so that each instance is a plain function of the call, which
// the table of actions can hold.
template <Verdict kVerdict>
Reply closeNamedReport(const Call& call) {
    closeReport(call, call.user(), call.params.integer("reportid"), kVerdict,
                call.params.text("message", kReportAnswerBytes));
    return "Closed";
}

Reply getResolveMessage(const Call& call) {
    // A report that is still open, or that somebody else sent, gives no row, so the caller cannot
    // tell these from one that does not exist.
    const Row report =
        found(call.db.row("SELECT answer FROM reports WHERE id = ? AND reporter_id = ? AND state != 'open'",
                          call.params.integer("reportid"), call.user().id),
              "report");
    const QString answer = report.text("answer");
    return answer.isEmpty() ? "A moderator has dealt with your report. Thank you for sending it!" : answer;
}

}  // namespace

Subject reportsSubject() {
    return {.actions = {
                {"checkIfReportExists", Access::Player, checkIfReportExists, Kind::Read},
                {"submitReport", Access::Player, submitReport},
                {"getReports", Access::Moderator, getReports, Kind::Read},
                {"get_specific_seed_for_reports", Access::Moderator, getReportedUpload, Kind::Read},
                {"mark_report_as_resolved", Access::Moderator, closeNamedReport<Verdict::Resolved>},
                {"delete_report", Access::Moderator, closeNamedReport<Verdict::Deleted>},
                {"get_resolveMessage_of_report", Access::PlayerByDevice, getResolveMessage, Kind::Read},
            }};
}

}  // namespace tollundra::server
