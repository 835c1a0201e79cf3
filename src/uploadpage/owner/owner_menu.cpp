/*
 * Leads the owner from a four-button menu to stickying, the edit form or a deletion confirmed
 * twice. Each step opens from the callback of the alert or panel before it, and those callbacks
 * hold the page by reference. Stickying and deleting keep their progress alert in the page's
 * state; the request gets one callback that ends it and then reports, and the bare `endProgress`
 * besides.
 */
#include "uploadpage/owner/owner_menu.h"

#include "core/alerts/alerts.h"
#include "core/globals.h"
#include "core/text/formatting.h"
#include "core/uploads_amount.h"
#include "framework/panels/typed_confirmation.h"
#include "uploadpage/owner/edit_form.h"
#include "uploadpage/owner/upload_kind.h"
#include "uploadpage/upload_page.h"

namespace tollundra::uploadpage {
namespace {

QString kindWord(const UploadPage& page) { return kindOf(page.upload().category).word; }

void sticky(UploadPage& page) {
    page.state().progress = creator::showProgress(" ", "Stickying upload...");
    const auto endProgress = [&page] { page.state().progress = {}; };
    // An outcome that is neither of the two takes the progress alert down and says nothing.
    const auto report = [endProgress](api::Stickiness outcome) {
        endProgress();
        if (outcome == api::Stickiness::Stickied) {
            creator::showAlert("Stickied!",
                               "Your upload has been stickied! It will now appear at the top of your list of uploads!");
        } else if (outcome == api::Stickiness::Unstickied) {
            creator::showAlert("Unstickied!", "Your upload has been unstickied!");
        }
    };
    api::stickyUpload(page, page.record().id, report, endProgress);
}

void deleteUpload(UploadPage& page) {
    page.state().progress = creator::showProgress("Deleting seed", "");
    page.state().removePageTable = true;
    const auto endProgress = [&page] { page.state().progress = {}; };
    // `word` is copied while the page still stands, because the last alert needs it after
    // `page.back()`.
    const auto leave = [&page, endProgress, word = kindWord(page)] {
        endProgress();
        // The amount is optional: a known 12 becomes 11, while an unknown one stays unknown.
        if (const auto amount = globals().uploadsAmount) creator::setUploadsAmount(*amount - 1);
        page.back();
        creator::showAlert(creator::firstToUpper(word) + " deleted", "Your " + word + " has been deleted.");
    };
    api::delete_seed(page, page.record().id, leave, endProgress);
}

void askToDelete(UploadPage& page) {
    // Buttons count from 1, so 2 is "Delete" here. Even then nothing is deleted until the typed
    // confirmation calls back.
    const auto askAgain = [&page](AlertEvent answer) {
        if (!answer.clicked(2)) return;
        page.add<TypedConfirmation>(
            "To prevent deleting uploads by accident, type in 'Yes' in the textfield below to delete, or tap cancel to "
            "go back.",
            Callback<void()>(page, [&page] { deleteUpload(page); }));
    };
    const QString word = kindWord(page);
    creator::showAlert("Delete " + word + "?", "Do you really want to delete this " + word + "?", {"Cancel", "Delete"},
                       {page, askAgain});
}

}  // namespace

void showOwnerMenu(UploadPage& page) {
    // "Cancel" is the fourth button; it matches none of these tests, so the alert just ends.
    const auto onChoice = [&page](AlertEvent choice) {
        if (choice.clicked(1)) sticky(page);
        if (choice.clicked(2)) page.add<EditForm>(page.slidingGroup(), page.record());
        if (choice.clicked(3)) askToDelete(page);
    };
    creator::showAlert("", creator::firstToUpper(kindWord(page)) + " settings",
                       {"Sticky upload", "Edit upload", "Delete upload", "Cancel"}, {page, onChoice});
}

}  // namespace tollundra::uploadpage
