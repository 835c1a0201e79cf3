// The form in which the owner changes an upload's title, version and description.
#pragma once

#include "core/alerts/alerts.h"
#include "framework/modal_panel.h"
#include "platform/native/text_input.h"
#include "uploadpage/api.h"

namespace tollundra::uploadpage {

// It leaves the record as it is: the page goes on showing the old texts.
class EditForm : public ModalPanel {
public:
    EditForm(DisplayObject& page, const UploadPageRecord& record);

private:
    void addLabel(const QString& text, const QRectF& field);
    void addVersions(const QRectF& frame);
    void save();
    void report(api::EditOutcome outcome);
    void dismiss();

    const UploadPageRecord record_;
    const UploadRecord upload_;  // As it was when the form opened.
    Ref<TextInput> title_;
    Ref<TextInput> description_;
    std::optional<QString> version_;
    ProgressAlert progress_;
};

}  // namespace tollundra::uploadpage
