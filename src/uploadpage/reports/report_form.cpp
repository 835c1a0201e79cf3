/*
 * Lets a user report an upload or comment on a modal card that passes through several stages. The
 * constructor builds the controls hidden and starts check(), whose answer decides whether
 * showCheckResult() fades the controls in or puts a refusal in their place. From there
 * pickReason() fills reason_, confirm() validates the input, send() submits it and thank()
 * replaces the card's contents. The times of sent reports are kept in appdata().last_report, so
 * the limit on frequent reporting spans separate openings of the form.
 */
#include "uploadpage/reports/report_form.h"

#include "core/alerts/confirm.h"
#include "core/app_data.h"
#include "core/app_info.h"
#include "core/display/spinner.h"
#include "framework/widgets/tappable.h"
#include "platform/device/device_facts.h"
#include "platform/time/timers.h"
#include "protocol/posting_limits.h"
#include "protocol/reports.h"
#include "uploadpage/reports/reason_picker.h"
#include "uploadpage/upload_page.h"
#include "uploads/rows/title_cut.h"

namespace tollundra::uploadpage {
namespace {

constexpr int kAuthorLimit = 14;
// Counted in bytes, unlike the author's limit above, because cutToBytes() does the cutting.
constexpr int kReasonLabelBytes = 25;
constexpr double kReasonY = 287;
constexpr double kControlHeight = 19;
constexpr QColor kInk = MessageCard::kInk;
constexpr Millis kFade = 200ms;

// Forgets the reports that no longer count.
bool isReportingTooFast() {
    // A report stops counting at the exact second its time is up: with an exhaust time of 600
    // seconds, one sent at 1000 still counts at 1599 and is erased at 1600.
    std::erase_if(appdata().last_report,
                  [](qint64 sent) { return unixTime() >= sent + appInfo().reportExhaustTime.count(); });
    creator::updateAppData();
    return std::ssize(appdata().last_report) >= kMostReports;
}

// Starts from alpha 0 whatever the object shows, so a freshly added object can be passed in as it
// is. Touches are blocked until the fade ends, then onComplete runs.
void fadeIn(DisplayObject& object, Callback<void()> onComplete = {}) {
    object.setAlpha(0);
    transitions::to(object, {.time = kFade, .alpha = 1}, BlockTouch::Yes, std::move(onComplete));
}

// The object is removed when the fade ends, so references to it must not be used after that. The
// callback has the object as its owner.
void fadeAway(DisplayObject& object) {
    transitions::to(object, {.time = kFade, .alpha = 0}, BlockTouch::Yes, {object, [&object] { object.remove(); }});
}

}  // namespace

// The status checked is that of the page's upload, so a comment on a pending upload is refused
// too. The pending check comes first: Android users also get that alert, and otherwise nothing
// opens for them.
void openReportForm(UploadPage& page, const ReportedObject& object, const QString& author) {
    if (page.upload().status == UploadStatus::Pending) {
        creator::showAlert("Upload pending", "Can not report pending uploads");
    } else if (!deviceFacts().isAndroid()) {
        page.add<ReportForm>(page, object, author);
    }
}

// isTooFast_ is decided once, as the form opens, and is not asked again before sending. The
// controls are built before check() starts, but stay at alpha 0 until its answer allows them.
ReportForm::ReportForm(DisplayObject& screen, const ReportedObject& object, const QString& author)
    : ModalPanel({.entrance = ModalOptions::Entrance::Fade, .time = 300ms, .blurred = screen, .veil = black(150)}),
      object_(object),
      isTooFast_(isReportingTooFast()),
      card_(content().add<MessageCard>(MessageCardOptions{
          .title =
              "Report " + object.kindName() + " by " + uploads::cutTitle(author, uploads::scaledLimit(kAuthorLimit)),
          .placeholder = "Please fill in the reason for the report",
          .mostBytes = kReportMessageBytes,
          .boxHeight = 67,
          .onClose = {*this, [this] { close(); }}})) {
    addControls();
    card_.content().setAlpha(0);
    check();
}

// Each piece is placed from the one before it, so the label's measured width moves the reason box,
// and the box moves the text inside it. The box is 178 narrower than the screen, which leaves 142
// on a screen 320 wide.
void ReportForm::addControls() {
    Group& form = card_.content();
    const auto& label = form.add<Text>(At::centerLeft(MessageCard::kLeft, kReasonY), "Reason:", Font::bold(13), kInk);
    auto& box =
        form.add<SlicedImage>(At::centerLeft(label.right() + 8, kReasonY), SliceSheet{"report-reasonbg-slice", 9, 3, 3},
                              screenWidth() - 178, kControlHeight);
    makeTappable(box, {.onRelease = {*this, [this] { pickReason(); }}});
    reasonLabel_ = form.add<Text>(At::centerLeft(box.left() + 6, kReasonY), kNoReasonLabel, Font::regular(10), kInk);
    form.add<Button>(At::centerRight(MessageCard::contentRight(), kReasonY), "report-submit", 47, kControlHeight, *this,
                     [this] { confirm(); });

    const auto& note = form.add<Text>(At::topLeft(MessageCard::kLeft, 311), "Note:", Font::bold(10), kInk);
    form.add<Text>(At::topLeft(note.right() + 3, note.top()), "This feature should only be used to report",
                   Font::regular(10), kInk);
    form.add<Text>(At::topLeft(note.left(), note.bottom() + 1),
                   object_.kindName() + "s you consider violate the app rules.", Font::regular(10), kInk);
}

// The indicator sits on the card itself and not in content(), which is invisible at this stage.
// Its reference is good for the callback because nothing else removes it before the answer.
void ReportForm::check() {
    auto& indicator = card_.add<Group>();
    creator::makeSprite(indicator, screenWidth() / 2, MessageCard::kMiddle - 12, {.dark = true});
    indicator.add<Text>(At::topCenter(screenWidth() / 2, MessageCard::kMiddle + 8), "Checking " + object_.kindName(),
                        Font::regular(12), kInk);
    api::checkIfReportExists(whileOpen(), object_, [this, &indicator](api::ReportState state) {
        fadeAway(indicator);
        showCheckResult(state);
    });
}

// The order matters: an existing report is named even to a user who is also too fast, and the
// speed limit outranks a NotReported answer. The controls appear only on an explicit NotReported.
void ReportForm::showCheckResult(api::ReportState state) {
    if (state == api::ReportState::Reported) {
        showObstacle("This " + object_.kindName() + " has\nalready been reported.");
    } else if (isTooFast_) {
        showObstacle("You are reporting a bit too fast,\nto avoid spam please try again soon.");
    } else if (state == api::ReportState::NotReported) {
        fadeIn(card_.content());
    }
}

void ReportForm::showObstacle(const QString& text) {
    fadeIn(card_.add<Text>(At::center(screenWidth() / 2, MessageCard::kMiddle), text, Font::regular(13), kInk,
                           TextBox{.width = 250, .align = Align::Center}));
}

void ReportForm::pickReason() {
    // The label is cut to 25 bytes, but reason_ keeps the whole text, which is what gets submitted
    // and what the picker receives when it is opened again.
    const auto take = [this](const QString& reason) {
        card_.setRaised(false);
        reason_ = reason;
        if (!reason.isEmpty()) reasonLabel_->setText(cutToBytes(reason, kReasonLabelBytes, "..."));
    };
    const bool isUpload = object_.kind == ReportedObject::Kind::Upload;
    content().add<ReasonPicker>(isUpload ? appInfo().reportUploadReasons : appInfo().reportCommentReasons, reason_,
                                Callback<void(const QString&)>(*this, take));
    // The card stays raised while the picker is open, and `take` lowers it again.
    card_.setRaised(true);
}

// The checks run in order and stop at the first that fails, so the user sees one complaint at a
// time. The length check comes last, and the question is asked only when it passes.
void ReportForm::confirm() {
    if (reason_.isEmpty()) {
        creator::showAlert("Missing reason",
                           "Please select the reason for the report of this " + object_.kindName() + ".");
    } else if (card_.message().isEmpty()) {
        creator::showAlert("Missing description",
                           "Please explain the report in just a few words in the message field.");
    } else if (card_.checkLength()) {
        creator::confirm("", "Submit the report?", {"No", "Yes"}, {whileOpen(), [this] { send(); }});
    }
}

void ReportForm::send() {
    auto& spinner = creator::makeSprite(card_, screenWidth() / 2, MessageCard::kMiddle, {.dark = true});
    // The message is copied here, as the lambda is made, because the fade below ends by removing
    // the card's content. Submitting waits until the spinner has faded in.
    const auto submit = [this, &spinner, message = card_.message()] {
        api::submitReport(whileOpen(), object_, reason_, message, [this, &spinner] {
            // The time is recorded only once submitReport() calls back, so a report counts towards
            // the limit from that moment and not from the tap.
            appdata().last_report.push_back(unixTime());
            creator::updateAppData();
            fadeAway(spinner);
            thank();
        });
    };
    fadeAway(card_.content());
    fadeIn(spinner, {whileOpen(), submit});
}

// The close button goes, which leaves the done button as the card's way out. That button fades the
// whole form, and fadeAway() then removes it.
void ReportForm::thank() {
    fadeAway(card_.closeButton());
    auto& thanks = card_.add<Group>();
    thanks.add<Image>(At::topCenter(screenWidth() / 2, 170), "report-donemsg.png", 223, 99);
    thanks.add<Button>(At::topCenter(screenWidth() / 2, 306), "report-done", 58, 26, *this,
                       [this] { fadeAway(*this); });
    fadeIn(thanks);
}

}  // namespace tollundra::uploadpage
