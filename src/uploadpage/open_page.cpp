/*
 * Chooses between the upload's page and an alert-only page, from the record's status and whether a
 * link led here.
 */
#include "uploadpage/open_page.h"

#include "core/alerts/alerts.h"
#include "core/globals.h"
#include "framework/screen_names.h"
#include "uploadpage/page_level.h"
#include "uploadpage/upload_page.h"

namespace tollundra::uploadpage {
namespace {

class UnavailablePage final : public FramedScreen {
public:
    UnavailablePage(const QString& title, const QString& message)
        : FramedScreen(screens::kSeed, {.toolbar = {.hiddenToolbar = true}, .button = FrameButton::None}) {
        // There is no back button, so any way of closing the alert leads back.
        creator::showAlert(title, message, {"Ok"}, {*this, [this](AlertEvent) { back(); }});
    }

private:
    void back() override { goBack(pageLevelKeys(entry().pageTable && entry().pageTable->removePageTable)); }
};

}  // namespace

std::unique_ptr<Group> openPage() {
    // Reads and clears the flag in one step, ahead of the returns below, so that it counts for
    // this opening alone.
    const bool isFromLink = std::exchange(globals().didTapURL, false);
    std::optional<UploadPageRecord> record = uploadPageRecord(creator::getSceneProperties());
    // A missing record counts as deleted, which gives the tests below a status in either case.
    const UploadStatus status = record ? record->upload->status : UploadStatus::Deleted;

    if (status == UploadStatus::Reported) {
        return std::make_unique<UnavailablePage>("Not available",
                                                 "The upload is under moderation and is currently unavailable.");
    }
    // A pending upload is shown unless it was reached by a link.
    if (!record || status == UploadStatus::Deleted || (status == UploadStatus::Pending && isFromLink)) {
        return std::make_unique<UnavailablePage>("Does not exist", "This upload has been removed or does not exist.");
    }
    return std::make_unique<UploadPage>(std::move(*record));
}

}  // namespace tollundra::uploadpage
