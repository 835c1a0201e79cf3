// The pop-up in which a user reports an upload or a comment to the moderators.
#pragma once

#include "framework/modal_panel.h"
#include "uploadpage/reports/api.h"
#include "uploadpage/reports/message_card.h"

namespace tollundra::uploadpage {

class UploadPage;

// For the page's upload or one of its comments, by `author`. It may refuse.
void openReportForm(UploadPage& page, const ReportedObject& object, const QString& author);

class ReportForm final : public ModalPanel {
public:
    ReportForm(DisplayObject& screen, const ReportedObject& object, const QString& author);

private:
    void addControls();
    void check();
    void showCheckResult(api::ReportState state);
    void showObstacle(const QString& text);
    void pickReason();
    void confirm();
    void send();
    void thank();

    ReportedObject object_;
    bool isTooFast_;
    QString reason_;
    MessageCard& card_;
    Ref<Text> reasonLabel_;
};

}  // namespace tollundra::uploadpage
