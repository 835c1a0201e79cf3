/*
 * Draws a report in a row just tall enough for its reason, with two verdict buttons waiting beyond
 * the right edge. render() rebuilds everything from the flags isFetching_, isUncovered_ and
 * isNew_, so a flag has to be set before redraw() is called. Swipes move the contents group, while
 * taps and verdicts leave through actions_, which the owner may replace at any time. The two
 * waits, for the fetching notice and for sliding away, run on timers of the row and not on its
 * view.
 */
#include "uploadpage/reports/report_row.h"

#include "core/transitions.h"
#include "framework/lists/notice_rows.h"
#include "framework/widgets/button.h"
#include "platform/display/image.h"
#include "platform/time/timers.h"
#include "uploads/rows/thumbnail.h"
#include "uploads/rows/title_cut.h"

namespace tollundra::uploadpage {
namespace {

constexpr double kMargin = 10;
constexpr double kButtonWidth = 45;
// Minus 90, exactly the width of the two verdict buttons.
constexpr double kUncoveredX = -2 * kButtonWidth;
constexpr Font kReasonFont = Font::regular(12);
constexpr Millis kMove = 200ms;

// The texts beside the picture. The limits are in characters, for a screen 320 wide.
struct Column {
    double left;
    int titleLimit;
    int reporterLimit;
};
constexpr Column kUploadColumn{118, 24, 21};
constexpr Column kCommentColumn{70, 33, 33};

// Used both to measure the reason in the constructor and to draw it, so the row's height fits the
// text. On a screen 320 wide the box is 300 wide.
TextBox reasonBox() { return {.width = screenWidth() - 2 * kMargin}; }

Tween slideTo(double x) { return {.time = kMove, .ease = Ease::OutQuad, .x = x}; }

}  // namespace

// The reason starts at 70 and the date 6 below it, so 97 leaves 21 for the date and the space
// under it; a reason 30 high makes a row of 127. The base reads `report` before it is moved away,
// and thumbnail_ has to use report_ because the parameter is empty by then.
ReportRow::ReportRow(std::shared_ptr<ReportRecord> report, Actions actions)
    : TableRow(clearRow(97 + measureText(report->reason, kReasonFont, reasonBox()).height())),
      report_(std::move(report)),
      actions_(std::move(actions)),
      thumbnail_(uploads::thumbnailSource(report_->upload)) {}

void ReportRow::render(RowView& view) {
    view.add<Rect>(0, height() - 0.5, width(), 0.5, white(70));
    if (isFetching_) {
        addLoadingNotice(view, {width() / 2, height() / 2}, {.text = "Fetching report", .color = white(200)});
        return;
    }
    contents_ = view.add<Group>();
    // A redraw keeps an uncovered row uncovered and does not snap it back.
    contents_->setX(isUncovered_ ? kUncoveredX : 0);
    drawReport(*contents_);
    // Both buttons lie outside the row until the contents shift by -90. On a row 320 wide they
    // then move from 320 and 365 to 230 and 275.
    addVerdictButton(width(), "report-markAsSolved", "Mark\nas\nresolved", Font::light(10), Verdict::Resolved);
    addVerdictButton(width() + kButtonWidth, "report-deleteReport", "Delete", Font::light(12), Verdict::Deleted);
    // Only the first drawing of the report fades in. The fetching notice returns earlier and
    // leaves isNew_ untouched.
    if (std::exchange(isNew_, false)) transitions::from(view, {.time = 300ms, .alpha = 0});
}

void ReportRow::drawReport(Group& contents) {
    const ReportRecord& report = *report_;
    if (report.isAboutComment()) {
        contents.add<Image>(At::center(35, 35), "report-commentIcon.png", 47, 44);
    } else {
        contents.add<uploads::Thumbnail>(thumbnail_, 108, 60);
    }

    const Column column = report.isAboutComment() ? kCommentColumn : kUploadColumn;
    const auto addLine = [&](double top, const QString& text, Font font, QColor color) {
        contents.add<Text>(At::topLeft(column.left, top), text, font, color).shrinkToFit(width() - column.left - 4);
    };
    // Rounded up: a limit of 21 at a scale of 1.2 gives 25.2 and so allows 26 characters.
    const int reporterLimit = static_cast<int>(std::ceil(column.reporterLimit * globals().scaleFrom320));
    // The title may be a comment's text, so simplified() folds its line breaks into spaces to keep
    // it on one line.
    addLine(7, uploads::cutTitle(report.title.simplified(), uploads::scaledLimit(column.titleLimit)), Font::bold(13),
            kWhite);
    addLine(24, "Reported by " + uploads::cutTitle(report.reporter.nickname, reporterLimit), Font::light(12),
            white(200));
    addLine(40, report.reasonType, Font::lightItalic(12), white(180));

    const auto& reason =
        contents.add<Text>(At::topLeft(kMargin, 70), report.reason, kReasonFont, white(230), reasonBox());
    contents.add<Text>(At::topLeft(kMargin, reason.bottom() + 6), report.date, Font::lightItalic(10), white(180));
}

void ReportRow::addVerdictButton(double left, const QString& images, const QString& label, Font font, Verdict verdict) {
    contents_->add<Button>(
        At::topLeft(left, 0), images, kButtonWidth, height(), *this,
        [this, verdict] { actions_.onVerdict(*this, verdict); }, kInList);
    contents_->add<Text>(At::center(left + kButtonWidth / 2, height() / 2), label, font, kWhite,
                         TextBox{.width = kButtonWidth, .align = Align::Center});
}

void ReportRow::onEvent(RowEvent event) {
    // An opened report has the screen to itself.
    if (!actions_.onOpen) return;
    // An uncovered row is not highlighted, yet a tap on it still opens the report.
    if (!isUncovered_) highlight_.follow(*view(), event);
    if (event == RowEvent::SwipeLeft) uncover(true);
    if (event == RowEvent::SwipeRight) uncover(false);
    if (isSelection(event)) actions_.onOpen(*this);
}

void ReportRow::uncover(bool uncovered) {
    // A second swipe in the same direction ends here and starts no new movement.
    if (std::exchange(isUncovered_, uncovered) == uncovered) return;
    transitions::to(*contents_, slideTo(uncovered ? kUncoveredX : 0), BlockTouch::Yes);
}

// The flag is set at once, but the redraw waits until the old contents have faded. onShown comes
// last, so the notice is already drawn when the work it stands for begins.
void ReportRow::showFetching(Callback<void()> onShown) {
    isFetching_ = true;
    if (contents_) transitions::to(*contents_, {.time = kMove, .alpha = 0});
    after(*this, kMove, [this, onShown = std::move(onShown)] {
        redraw();
        onShown();
    });
}

void ReportRow::showReport() {
    isFetching_ = false;
    redraw();
}

// The timer lasts as long as the slide and also runs for a row without a view, so onGone does not
// depend on the animation.
void ReportRow::slideAway(Callback<void()> onGone) {
    if (view()) transitions::to(*view(), slideTo(-width()), BlockTouch::Yes);
    after(*this, kMove, std::move(onGone));
}

}  // namespace tollundra::uploadpage
