/*
 * A report is open from its filing until one verdict closes it, and the `state` column carries
 * that through all three functions. Filing is held back by an open report on the same object, and
 * closing changes the state only if it is still open, so the reporter is notified at most once.
 */
#include "server/model/reports.h"

#include "server/failures.h"
#include "server/model/conversations.h"
#include "server/model/notifications.h"

namespace tollundra::server {

bool hasOpenReport(const Context& context, const Reported& object) {
    return context.db.exists("SELECT 1 FROM reports WHERE type = ? AND object_id = ? AND state = 'open'", object.type,
                             object.id);
}

void fileReport(const Context& context, const User& reporter, const Reported& object, const QString& reason,
                const QString& message) {
    // Only an open report stands in the way: once it is closed, the object can be reported again.
    if (hasOpenReport(context, object)) return;
    context.db.run(
        "INSERT INTO reports (type, object_id, reporter_id, reason, message, created_at) VALUES (?, ?, ?, ?, ?, ?)",
        object.type, object.id, reporter.id, reason, message, context.now);
}

void closeReport(const Context& context, const User& moderator, qint64 reportId, Verdict verdict,
                 const QString& answer) {
    const Row report = found(context.db.row("SELECT type, reporter_id FROM reports WHERE id = ?", reportId), "report");
    // Relies on the reporter still being found, as `value()` throws otherwise.
    const User reporter = findUserById(context, report.integer("reporter_id")).value();
    const bool isResolved = verdict == Verdict::Resolved;

    // Another moderator may have been quicker: that verdict stands, but this one's message is still delivered.
    const bool wasOpen = context.db.run("UPDATE reports SET state = ?, answer = ? WHERE id = ? AND state = 'open'",
                                        QString(isResolved ? "resolved" : "deleted"), answer, reportId) > 0;
    // A report closed as deleted sends no notification.
    if (wasOpen && isResolved) {
        notify(context, reporter.id,
               {Topic::ReportProcessed,
                "Report Processed!",
                QString("A moderator has dealt with the %1 that you reported.").arg(report.text("type")),
                {{"t", "reportNotif"}, {"id", QString::number(reportId)}}});
    }
    // Outside the condition above on purpose of both verdicts: if two moderators resolve one
    // report with an answer each, the first answer is stored and one notification goes out, but a
    // ticket is opened for both.
    if (!answer.isEmpty()) openTicket(context, moderator, reporter, answer);
}

}  // namespace tollundra::server
