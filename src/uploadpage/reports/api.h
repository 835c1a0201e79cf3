// The server's actions for reporting, and for working through the reports.
#pragma once

#include "core/network/request.h"
#include "framework/lists/pager.h"
#include "uploadpage/reports/report.h"

namespace tollundra::uploadpage::api {

enum class ReportState { Reported, NotReported, Unknown };
void checkIfReportExists(Owner owner, const ReportedObject& object, OnReply<ReportState> done);

void submitReport(Owner owner, const ReportedObject& object, const QString& reason, const QString& message,
                  std::function<void()> done);

void getReports(Owner owner, const SceneProperties& query, PageRange range, OnReply<ReportPage> done);

struct ReportedUpload {
    ListPage page;         // Empty when the object has gone.
    int commentBatch = 0;  // How many comments must be loaded for the reported one to be among them.
};
void getReportedUpload(Owner owner, const ReportedObject& object, OnReply<ReportedUpload> done, OnFailure failed);

// A `message` starts a conversation with the reporter.
void closeReport(const ReportRecord& report, Verdict verdict, const QString& message);

}  // namespace tollundra::uploadpage::api
