// What can be reported, and a report as the moderators see it.
#pragma once

#include "core/records/upload_record.h"

namespace tollundra::uploadpage {

struct ReportedObject {
    enum class Kind { Upload, Comment };

    // As it is sent, and shown in texts.
    QString kindName() const { return kind == Kind::Upload ? "upload" : "comment"; }

    Kind kind = Kind::Upload;
    qint64 id = 0;
};

struct ReportRecord {
    bool isAboutComment() const { return object.kind == ReportedObject::Kind::Comment; }

    qint64 id = 0;
    ReportedObject object;
    QString title;        // The upload's, or the comment's text.
    UploadRecord upload;  // Only what leads to its thumbnail.
    UserSummary reporter;
    QString reasonType;  // The reason that was chosen,
    QString reason;      // and the reporter's own words.
    QString date;
};

using ReportPage = RecordPage<ReportRecord>;

enum class Verdict { Resolved, Deleted };

}  // namespace tollundra::uploadpage
