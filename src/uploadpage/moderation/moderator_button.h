// The toolbar button that a moderator finds on other players' uploads, and the menus behind it.
#pragma once

#include "framework/widgets/button.h"
#include "platform/native/hold.h"

namespace tollundra::uploadpage {

class UploadPage;

class ModeratorButton final : public Group {
public:
    explicit ModeratorButton(UploadPage& page);

private:
    void showOptions();
    void showUploadOptions();
    void setBusy(bool busy);

    void askToReport();
    void toggleReport();
    void askToMove();
    void awaitViewerState();
    void openMovePanel();
    void askToConvert();
    void convert();
    void askToFlag();
    void toggleFlag(const QString& notice);

    UploadPage& page_;
    Button& button_;
    Ref<Group> busyLook_;
    Hold indicator_;
    Lifetime awaiting_;
};

}  // namespace tollundra::uploadpage
