// The upload window's Send button, and the way from a tap on it to the completed upload.
#pragma once

#include "core/alerts/alerts.h"
#include "uploads/posting/sending/transfer.h"

namespace tollundra::uploads {

class ImagesArea;
class UploadForm;

class SendButton : public Group {
public:
    // Hears that the window has done its work, with the page of an upload if the user wants to see one.
    using OnDone = Callback<void(std::optional<ListPage>)>;

    SendButton(const UploadTarget& target, UploadForm& form, const ImagesArea& images, OnDone onDone);

private:
    // Otherwise shows what is missing.
    bool isInOrder() const;
    void sendUpload();
    void offerDuplicate();
    void awaitSeedCheck();
    void remindOfLetterCase();
    void post();
    void complete(const ListPage& page);

    const UploadTarget& target_;
    UploadForm& form_;
    const ImagesArea& images_;
    OnDone onDone_;
    DisplayObject& button_;

    Handle waiting_;
    ProgressAlert waitingNotice_;
    std::unique_ptr<Transfer> transfer_;
};

}  // namespace tollundra::uploads
