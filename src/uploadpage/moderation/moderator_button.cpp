/*
 * Leads a moderator from one toolbar button through alert menus to warning the uploader, or to
 * reporting, moving, converting or flagging the upload. Except for the warning, a choice passes
 * through an ask step, which checks the record and may want an answer, before a request goes out
 * or a panel opens. The page's UploadRecord stays unchanged until the server has replied; then the
 * callback updates it and redraws what shows a new seed or flag. Reporting and flagging share
 * setBusy() to hide the button while they wait.
 */
#include "uploadpage/moderation/moderator_button.h"

#include "core/alerts/confirm.h"
#include "core/alerts/prompts.h"
#include "core/display/spinner.h"
#include "core/text/profanity.h"
#include "framework/panels/notice_panel.h"
#include "framework/people/flag_alerts.h"
#include "platform/native/activity_indicator.h"
#include "uploadpage/comments/comments.h"
#include "uploadpage/moderation/move_panel.h"
#include "uploadpage/moderation/text_seed.h"
#include "uploadpage/rows/info_row.h"
#include "uploadpage/rows/uploader_row.h"
#include "uploadpage/upload_page.h"
#include "uploads/sections.h"

namespace tollundra::uploadpage {
namespace {

constexpr double kSide = 40;

}  // namespace

ModeratorButton::ModeratorButton(UploadPage& page)
    : page_(page), button_(add<Button>("mod_report_seed", kSide, kSide, *this, [this] { showOptions(); })) {}

void ModeratorButton::showOptions() {
    const auto onChoice = [this](AlertEvent choice) {
        if (choice.clicked(1)) page_.comments().composer().warnUploader();
        if (choice.clicked(2)) showUploadOptions();
        if (choice.clicked(3)) askToFlag();
    };
    creator::showAlert("Report", "Moderator options", {"Warn user", "Upload options", "Flag upload", "Cancel"},
                       {*this, onChoice});
}

void ModeratorButton::showUploadOptions() {
    const bool offersConversion = isConvertible(page_.upload());
    QStringList choices{"Report upload", "Move upload", "Cancel"};
    // Index 2 counts from 0, whereas clicked() counts from 1. With the entry, button 3 is "Convert
    // seed" and "Cancel" becomes 4; without it, button 3 is "Cancel", hence the extra test of
    // offersConversion below.
    if (offersConversion) choices.insert(2, "Convert seed");
    const auto onChoice = [this, offersConversion](AlertEvent choice) {
        if (choice.clicked(1)) askToReport();
        if (choice.clicked(2)) askToMove();
        if (choice.clicked(3) && offersConversion) askToConvert();
    };
    creator::showAlert("", "Upload options", choices, {*this, onChoice});
}

void ModeratorButton::setBusy(bool busy) {
    button_.setVisible(!busy);
    // Goes first in both directions, so that a repeated setBusy(true) replaces the spinner group
    // instead of stacking a second one.
    dispose(busyLook_);
    if (!busy) return;
    busyLook_ = add<Group>();
    busyLook_->add<Image>(At::topLeft(0, 0), "empty_mod_report_seed.png", kSide, kSide);
    creator::makeSprite(*busyLook_, kSide / 2, kSide / 2, {.scale = 0.8});
}

void ModeratorButton::askToReport() {
    // One request both sets and removes a report, so the question comes just before a removal.
    if (!page_.upload().reported) return toggleReport();
    const auto onAnswer = [this](AlertEvent answer) {
        if (answer.clicked(1)) toggleReport();
    };
    creator::showAlert("", "The upload has already been reported. Do you want to remove the report?", {"Yes", "No"},
                       {*this, onAnswer});
}

void ModeratorButton::toggleReport() {
    setBusy(true);
    page_.state().progress = creator::showProgress("", "Submitting", ActivityIndicator::Hidden);
    // Serves as the failure callback and as the first step on success, so the button returns
    // either way.
    const auto endWait = [this] {
        page_.state().progress = {};
        setBusy(false);
    };
    const auto toggled = [this, endWait](bool isReported) {
        endWait();
        // Takes the state from the reply instead of inverting the local flag, which may be out of
        // date by now.
        page_.upload().reported = isReported;
        creator::showAlert("", isReported ? "Upload reported." : "The upload report has been removed.");
    };
    api::report_seed(*this, page_.record().id, toggled, endWait);
}

void ModeratorButton::askToMove() {
    const QString& category = page_.upload().category;
    const auto& viewer = page_.state().viewer;
    if (category == uploads::category::kModerators) {
        creator::showAlert("", "Can not move moderator threads.");
    } else if (category == uploads::category::kReport) {
        creator::showAlert("", "Can not move reports.");
    } else if (!viewer) {
        // Without the viewer's state hasMoved cannot be read, so this case has to come before the
        // next one.
        awaitViewerState();
    } else if (viewer->hasMoved) {
        creator::showAlert("Already moved", "The upload has already been moved by a moderator.");
    } else {
        openMovePanel();
    }
}

// Should the upload turn out to have moved, the server says so when the panel asks.
void ModeratorButton::awaitViewerState() {
    // Answering the alert resets the listener's lifetime, so data that arrives after a cancel
    // opens no panel.
    const AlertId alert = creator::showAlert(
        "Checking status", "Please wait while the status of the upload is being retrieved from the server.", {"Cancel"},
        {*this, [this](AlertEvent) { awaiting_.reset(); }});
    const auto arrived = [this, alert] {
        creator::cancelAlert(alert);
        openMovePanel();
    };
    creator::addRuntimeListener(awaiting_, kGotUserUploadData, arrived, Until::SceneChange);
}

void ModeratorButton::openMovePanel() {
    // Runs once the list has scrolled to the top, because the sum below is a screen position just
    // for an unscrolled list. With a list top of 60, an offset of 100 and a height of 50, the
    // still ends at 210.
    const auto open = [this] {
        const InfoRow& info = *page_.rows().uploadInfoRow;
        const double bottomY = page_.list().frame().top() + info.topOffset() + info.height();
        page_.add<MovePanel>(page_.slidingGroup(), page_.list(), bottomY, page_.record());
    };
    page_.list().scrollToY(0, 200ms, Ease::OutCubic, {*this, open});
}

void ModeratorButton::askToConvert() {
    creator::confirm("", "Would you like to convert the seed id of this upload to its number equivalent?",
                     {"Cancel", "Yes"}, {*this, [this] { convert(); }});
}

void ModeratorButton::convert() {
    indicator_ = showActivityIndicator();
    const QString number = profanity::convert(page_.upload().seed);
    // Keeps the number by value, so the record gets the same text that was sent.
    const auto converted = [this, number] {
        indicator_.reset();
        page_.upload().seed = number;
        page_.showTitle();
        page_.rows().uploadInfoRow->redraw();
        creator::showAlert(
            "Updated!",
            "The seed has successfully been converted! Please give it a few minutes to appear in the public lists");
    };
    api::update_seed_id(*this, page_.record().id, number, converted, [this] { indicator_.reset(); });
}

void ModeratorButton::askToFlag() {
    if (!creator::isGameCenter()) return;
    // Taking a flag away needs no notice, so the panel is skipped and an empty one is sent.
    if (page_.upload().flagged) return toggleFlag("");
    page_.slidingGroup().add<NoticePanel>(
        Callback<void(const QString&)>(*this, [this](const QString& notice) { toggleFlag(notice); }));
}

void ModeratorButton::toggleFlag(const QString& notice) {
    setBusy(true);
    const auto toggled = [this, notice](api::Flagging outcome) {
        setBusy(false);
        // Leaves before the record is touched, so flag, notice and row stay as they were.
        if (outcome == api::Flagging::Refused) return showFlaggingTrouble("upload");
        UploadRecord& upload = page_.upload();
        upload.flagged = outcome == api::Flagging::Flagged;
        upload.notice = notice;
        page_.rows().userRow->redraw();
        showFlagged("upload", upload.flagged);
    };
    api::flagUpload(*this, page_.record().id, notice, toggled, [this] { setBusy(false); });
}

}  // namespace tollundra::uploadpage
