// One attempt to send an upload: first its record, then all its pictures at once.
#pragma once

#include "core/records/upload_record.h"
#include "platform/device/idle_timer.h"
#include "uploads/posting/form/filled_form.h"
#include "uploads/posting/images/picked_picture.h"
#include "uploads/posting/sending/progress_overlay.h"

namespace tollundra::uploads {

// Starts as it is made. Destroying it ends all that it shows and drops the replies still to come.
class Transfer : Lifetime {
public:
    // Hears the new upload's page, or nothing after a failure, of which the user has been told. It may destroy the
    // transfer.
    using OnEnd = Callback<void(std::optional<ListPage>)>;

    Transfer(const UploadTarget& target, const FilledForm& form, std::vector<PickedPicture> pictures, OnEnd onEnd);

private:
    void postImages(UploadId id);
    void countImage(ListPage page);
    void showProgress();
    void fail();

    std::vector<PickedPicture> pictures_;
    OnEnd onEnd_;
    int imagesDone_ = 0;
    Scoped<ProgressOverlay> overlay_;
    Hold awake_ = idleTimer().suspend();
};

}  // namespace tollundra::uploads
