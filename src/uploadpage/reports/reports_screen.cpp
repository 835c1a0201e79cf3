/*
 * Lists the open reports page by page and handles what moderators do with a row. Opening one shows
 * a fetching notice in the row, fetches the reported upload and goes a scene deeper; a failed
 * fetch leads to reopen(), which makes the list usable again. A verdict first offers to add a
 * message, then closes the report and takes its row out. The lifetime untilOpened_ and the flag
 * hasOpened_ work together so that only one report can be opened at a time.
 */
#include "uploadpage/reports/reports_screen.h"

#include "core/alerts/alerts.h"
#include "framework/rate_app.h"
#include "framework/screen/single_upload.h"
#include "uploadpage/page_level.h"
#include "uploadpage/reports/answer_panel.h"

namespace tollundra::uploadpage {
namespace {

constexpr int kRowsAhead = 10;

// Whole pages, and at least one.
int commentsToLoad(int commentBatch) {
    // If a page held 20 comments, batches of 0, 1 and 20 would give 20, and 21 would give 40.
    // Taking one off first keeps an exactly full page from counting as two.
    return (std::max(commentBatch - 1, 0) / kCommentsPerPage + 1) * kCommentsPerPage;
}

}  // namespace

ReportsScreen::ReportsScreen()
    : FramedScreen(screens::kReports, {.title = creator::getSceneProperties().pageLabel,
                                       .button = FrameButton::Menu,
                                       .collapses = true,
                                       .masked = true}),
      list_(*this, addTable({.top = kBelowSubMenu, .hideScrollBar = true}), paging(), source()) {
    addSubMenu({.list = &list_.table()});
    rateapp::checkHasRated();
}

Paging ReportsScreen::paging() {
    // Asks for ten rows' worth of height, judged by the first row, but never less than a screen. A
    // first row of 120 gives 1200, while one of 20 gives only 200 and the screen's height is used
    // instead.
    const auto reach = [this] {
        const TableView::Rows& rows = list_.table().rows();
        // Once rows have been closed, only the short spinner row may be left to measure by.
        return std::max(rows.empty() ? 0 : kRowsAhead * rows.front()->height(), screenHeight());
    };
    return {.reach = reach,
            .laterPop = std::nullopt,
            .loading = {"Fetching reports"},
            .empty = {entry().searchString.isEmpty() ? "No reports available" : "No reports found"},
            .returnShift = 1};
}

ReportsScreen::List::Source ReportsScreen::source() {
    const auto fetch = [this](PageRange range, List::OnPage onPage) {
        api::getReports(*this, entry(), range, std::move(onPage));
    };
    return {.fetch = {*this, fetch}, .addRows = {*this, [this](const List::RecordPtr& report) { addRow(report); }}};
}

void ReportsScreen::addRow(const List::RecordPtr& report) { list_.table().insertRow<ReportRow>(report, rowActions()); }

ReportRow::Actions ReportsScreen::rowActions() {
    // Rows can still be added while a report is being opened. They get a blank Owner then, and not
    // untilOpened_, which open() has already reset.
    const Owner owner = hasOpened_ ? Owner() : Owner(untilOpened_);
    return {.onOpen = {owner, [this](ReportRow& row) { open(row); }},
            .onVerdict = {owner, [this](ReportRow& row, Verdict verdict) { offerMessage(row, verdict); }}};
}

// Resetting untilOpened_ ends the actions of all rows at once, so neither a second report nor a
// verdict can start meanwhile. The fetch holds the record by shared pointer and waits until the
// row shows its notice. The failure callback is owned by the row because it uses the row.
void ReportsScreen::open(ReportRow& row) {
    hasOpened_ = true;
    untilOpened_.reset();
    const Callback<void()> failed(row, [this, &row] { reopen(row); });
    const auto fetch = [this, report = row.report(), failed] {
        api::getReportedUpload(
            visit(), report->object,
            [this, report](api::ReportedUpload found) { showUpload(*report, std::move(found)); }, failed);
    };
    row.showFetching({visit(), fetch});
}

// The request layer has shown what went wrong; the reports are there to be tried again.
void ReportsScreen::reopen(ReportRow& row) {
    // This has to come before rowActions(), which would otherwise hand out the blank owner again.
    // Every row needs new actions, since open() ended the old ones for the whole list.
    hasOpened_ = false;
    for (ReportRow* each : list_.table().rowsOf<ReportRow>()) each->setActions(rowActions());
    row.showReport();
}

void ReportsScreen::showUpload(const ReportRecord& report, api::ReportedUpload found) {
    const auto page = std::make_shared<ListPage>(std::move(found.page));
    SceneValues level = singleUploadLevel(page);
    // For a comment, the record is given the comment's id, and enough whole pages are asked for to
    // reach the batch it is in. Without a record there is nothing to mark, and front() must not be
    // called.
    if (report.isAboutComment() && !page->records.empty()) {
        page->records.front()->commentid = report.object.id;
        level.pop = commentsToLoad(found.commentBatch);
    }

    // Others work on the same reports, so the list is fetched anew on the way back.
    SceneValues place = list_.placeToReturnTo();
    // Closed reports have left the count, which may be down to nothing.
    place.pop = std::max(place.pop.value_or(0), entry().pop);
    // With no count in the place and 20 in the entry, 20 is stored; a larger count in the place
    // wins.
    creator::update(place);
    goDeeper(screens::kSeed, std::move(level));
}

// "No" closes the report with an empty message, and "Yes" opens a panel that passes its text to
// the same carryOut. Until one of these calls carryOut, the report stays open. The callbacks are
// owned by the row they refer to.
void ReportsScreen::offerMessage(ReportRow& row, Verdict verdict) {
    const Callback<void(const QString&)> carryOut(
        row, [this, &row, verdict](const QString& message) { closeReport(row, verdict, message); });
    const auto onAnswer = [this, &row, carryOut](AlertEvent answer) {
        if (answer.clicked(1)) carryOut("");
        if (answer.clicked(2)) add<AnswerPanel>(row.report()->reporter.nickname, carryOut);
    };
    creator::showAlert(
        "Add message?",
        "Do you wish to send a custom message to the reporter? This message will spawn a new PM as direct "
        "contact with the reporter.",
        {"No", "Yes"}, {row, onAnswer});
}

// The row starts sliding as soon as the request is made, without waiting for an answer. The table
// drops the row, and the list drops the record, only when the slide is over.
void ReportsScreen::closeReport(ReportRow& row, Verdict verdict, const QString& message) {
    api::closeReport(*row.report(), verdict, message);
    row.slideAway({row, [this, &row] {
                       list_.table().deleteRow(row);
                       list_.forget(row.report());
                   }});
}

}  // namespace tollundra::uploadpage
