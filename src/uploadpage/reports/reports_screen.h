// The moderators' list of open reports.
#pragma once

#include "framework/lists/paged_list.h"
#include "framework/screen/framed_screen.h"
#include "uploadpage/reports/api.h"
#include "uploadpage/reports/report_row.h"

namespace tollundra::uploadpage {

// Loads its list on entering, and hands each row callbacks that lead back to the private methods
// here.
class ReportsScreen final : public FramedScreen {
public:
    ReportsScreen();

private:
    using List = PagedList<ReportPage>;

    void entered() override { list_.load(); }
    // This and source() run while list_ is still being constructed, so they may touch list_ only
    // inside the lambdas they return.
    Paging paging();
    List::Source source();
    void addRow(const List::RecordPtr& report);
    ReportRow::Actions rowActions();

    void open(ReportRow& row);
    void showUpload(const ReportRecord& report, api::ReportedUpload found);
    void reopen(ReportRow& row);
    void offerMessage(ReportRow& row, Verdict verdict);
    void closeReport(ReportRow& row, Verdict verdict, const QString& message);

    Lifetime untilOpened_;  // The rows' actions end with it.
    // Set by open() and cleared by reopen(); rowActions() reads it for each row.
    bool hasOpened_ = false;
    List list_;
};

}  // namespace tollundra::uploadpage
