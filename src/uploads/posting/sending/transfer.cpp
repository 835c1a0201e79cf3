/*
 * Posts an upload in two stages: the constructor sends the record, and the id that comes back lets
 * postImages send the pictures without waiting between them. countImage tallies the replies until
 * the last one ends the transfer with its page. onEnd_ may destroy the object, so no member may be
 * touched after that call.
 */
#include "uploads/posting/sending/transfer.h"

#include "core/alerts/alerts.h"
#include "uploads/posting/api.h"
#include "uploads/posting/wording.h"

namespace tollundra::uploads {

Transfer::Transfer(const UploadTarget& target, const FilledForm& form, std::vector<PickedPicture> pictures, OnEnd onEnd)
    : pictures_(std::move(pictures)),
      onEnd_(std::move(onEnd)),
      overlay_(stage().add<ProgressOverlay>(wordingOf(target.category).overlayNoun)) {
    api::postUpload(
        *this, target, form, static_cast<int>(pictures_.size()),
        [this](std::optional<UploadId> id) { id ? postImages(*id) : fail(); }, [this] { onEnd_(std::nullopt); });
}

void Transfer::postImages(UploadId id) {
    showProgress();
    for (int number = 0; const PickedPicture& picture : pictures_) {
        api::postImage(
            *this, id, ++number, picture.file, [this](ListPage page) { countImage(std::move(page)); },
            [this] { fail(); });
    }
}

void Transfer::countImage(ListPage page) {
    // With 3 pictures the first two replies move the progress on, and the third, whichever picture
    // it answers, ends the transfer.
    ++imagesDone_ < std::ssize(pictures_) ? showProgress() : onEnd_(std::move(page));
}

// The record is the first step.
void Transfer::showProgress() {
    if (!overlay_) return;
    // With 3 pictures this runs from 1 of 4 to 3 of 4.
    const int next = imagesDone_ + 1;
    overlay_->setProgress("Uploading image " + QString::number(next), next, static_cast<int>(pictures_.size()) + 1);
}

void Transfer::fail() {
    creator::showAlert("Oops!",
                       "Seems like there was an internet connection error, if this error is consistent double check "
                       "your connection or try again in a few minutes");
    onEnd_(std::nullopt);
}

}  // namespace tollundra::uploads
