// One open report. A swipe to the left uncovers the two ways of closing it.
#pragma once

#include "framework/lists/row_highlight.h"
#include "framework/pictures/picture_source.h"
#include "uploadpage/reports/report.h"

namespace tollundra::uploadpage {

class ReportRow final : public TableRow {
public:
    struct Actions {
        Callback<void(ReportRow&)> onOpen;
        Callback<void(ReportRow&, Verdict)> onVerdict;
    };

    ReportRow(std::shared_ptr<ReportRecord> report, Actions actions);

    const std::shared_ptr<ReportRecord>& report() const { return report_; }
    void setActions(Actions actions) { actions_ = std::move(actions); }

    // Both call back even when the row is scrolled out of sight meanwhile.
    void showFetching(Callback<void()> onShown);
    // Undoes showFetching.
    void showReport();
    void slideAway(Callback<void()> onGone);

private:
    void render(RowView& view) override;
    void onEvent(RowEvent event) override;
    void drawReport(Group& contents);
    void addVerdictButton(double left, const QString& images, const QString& label, Font font, Verdict verdict);
    void uncover(bool uncovered);

    std::shared_ptr<ReportRecord> report_;
    Actions actions_;
    PictureSource thumbnail_;
    RowHighlight highlight_{{.background = gray(217), .text = kWhite}};
    Ref<Group> contents_;
    bool isUncovered_ = false;
    bool isFetching_ = false;
    bool isNew_ = true;
};

}  // namespace tollundra::uploadpage
