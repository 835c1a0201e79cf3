// What players report to the moderators, and what becomes of a report.
#pragma once

#include "server/model/users.h"

namespace tollundra::server {

// Uploads and comments are numbered separately.
struct Reported {
    QString type;  // "upload" or "comment"
    qint64 id = 0;
};

bool hasOpenReport(const Context& context, const Reported& object);

// Does nothing while the object has an open report. Whether the reporter can see it is the caller's to check.
void fileReport(const Context& context, const User& reporter, const Reported& object, const QString& reason,
                const QString& message);

enum class Verdict { Resolved, Deleted };

// The reporter is notified of a resolved report, and gets an `answer` as a ticket. Refuses with 404 when there is none.
void closeReport(const Context& context, const User& moderator, qint64 reportId, Verdict verdict,
                 const QString& answer);

}  // namespace tollundra::server
