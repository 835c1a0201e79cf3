/*
 * Takes a tap on Send through the checks to a finished upload. sendUpload() is the hub: it checks
 * the form, then acts on the state of the seed check, and runs again from the top once a pending
 * check has an answer. Targets that need not be unique skip that check and go straight to post().
 * post() owns the single running transfer, and complete() records the upload and reports to the
 * window through `onDone_`.
 */
#include "uploads/posting/sending/send_button.h"

#include "core/alerts/prompts.h"
#include "core/display/spinner.h"
#include "core/globals.h"
#include "core/uploads_amount.h"
#include "framework/widgets/button.h"
#include "platform/native/keyboard.h"
#include "uploads/posting/form/upload_form.h"
#include "uploads/posting/images/images_area.h"
#include "uploads/posting/rate_limit.h"
#include "uploads/posting/sending/send_checks.h"
#include "uploads/posting/wording.h"

namespace tollundra::uploads {

using State = SeedCheck::State;

// Target, form and images are held by reference and so must outlive the button.
SendButton::SendButton(const UploadTarget& target, UploadForm& form, const ImagesArea& images, OnDone onDone)
    : target_(target),
      form_(form),
      images_(images),
      onDone_(std::move(onDone)),
      button_(add<Button>(
          "send", 70, 40, *this, [this] { sendUpload(); }, kInList)) {}

bool SendButton::isInOrder() const {
    const auto problem = firstProblem(target_, form_.filled(), images_.pictures());
    if (problem) creator::showAlert(problem->title, problem->message);
    return !problem;
}

void SendButton::sendUpload() {
    if (!creator::isGameCenter() || !isInOrder()) return;
    // Duplicates matter only for unique targets, so others need no seed check.
    if (!target_.isUnique()) return post();

    // A verdict kept from before the last edit of the title or port is no verdict on what would be sent.
    const State state = form_.seedCheck().judged(form_.filled()) ? form_.seedCheck().state() : State::Unchecked;
    switch (state) {
        case State::Unchecked:
        // A failed check is run again on the next tap, just like one that has not been made.
        case State::Failed: form_.runSeedCheck(); [[fallthrough]];
        case State::Checking: return awaitSeedCheck();
        case State::Exists: return offerDuplicate();
        // Only seeds get the reminder; a server goes out at once.
        case State::Available: return target_.isSeed() ? remindOfLetterCase() : post();
        case State::Down:
            creator::showAlert("Server offline",
                               "The server does not seem to be online. In order to upload a server, make sure it is "
                               "online and running before uploading it.");
    }
}

void SendButton::offerDuplicate() {
    const QString kind = target_.isSeed() ? "Seed" : "Server";
    creator::showAlert(kind + " exists", appInfo().seedExistsLabel, {"Cancel", "Go to " + kind.toLower()},
                       {*this, [this](AlertEvent event) {
                            // The first button, "Cancel", leaves the window as it is, with the
                            // form still filled in.
                            if (event.clicked(2)) onDone_(form_.seedCheck().duplicates());
                        }});
}

void SendButton::awaitSeedCheck() {
    waitingNotice_ =
        creator::showProgress({}, "Please wait while the app is checking if the seed has been uploaded already.");
    waiting_ = form_.seedCheck().onChanged.add(*this, [this](State state) {
        // Each wait hears one change only. The subscription ends before sendUpload() is called,
        // which may start a new wait.
        waiting_.cancel();
        waitingNotice_.reset();
        // A failure stops here, since sendUpload() would start the check again at once and could
        // go round without end. Other states go through the whole of sendUpload() again, form
        // check included.
        if (state != State::Failed) sendUpload();
    });
}

void SendButton::remindOfLetterCase() {
    creator::showAlert("Reminder",
                       "Seeds are case sensitive, please make sure that the seed ID you entered in is correct.",
                       {"Edit", "Ok"}, {*this, [this](AlertEvent event) {
                                            if (event.clicked(2)) post();
                                        }});
}

void SendButton::post() {
    // Again, for the form may have changed behind the reminder: a version's box changes a moment after its tap.
    if (transfer_ || !isInOrder()) return;
    clearKeyboardFocus();
    button_.setVisible(false);
    // Stands in for the hidden button, with a spinner on top, and is removed as a whole when the
    // transfer ends.
    auto& placeholder = add<Group>();
    placeholder.add<Image>(At::center(button_.centerX(), button_.centerY()), "emptySend.png", 65, 35);
    creator::makeSprite(placeholder, button_.centerX(), button_.centerY());

    const auto end = [this, &placeholder](const std::optional<ListPage>& page) {
        transfer_.reset();
        placeholder.remove();
        button_.setVisible(true);
        // Without a page the upload did not complete: the button is back and nothing is recorded.
        if (page) complete(*page);
    };
    transfer_ = std::make_unique<Transfer>(target_, form_.filled(), images_.pictures(), Transfer::OnEnd(*this, end));
}

void SendButton::complete(const ListPage& page) {
    // Only completed uploads count towards the rate limit.
    noteCompletedUpload();
    // An unknown amount counts as 0, so this upload makes it 1.
    creator::setUploadsAmount(globals().uploadsAmount.value_or(0) + 1);
    creator::showAlert("Upload completed", wordingOf(target_.category).thanks, {"Ok", "Go to upload"},
                       {*this, [this, page](AlertEvent event) {
                            // The draft is kept until the alert is answered, and goes with either
                            // button. Only the second one passes the page on.
                            UploadDraft::discard(target_);
                            onDone_(event.clicked(2) ? std::optional(page) : std::nullopt);
                        }});
}

}  // namespace tollundra::uploads
