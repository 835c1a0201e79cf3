// The panel in which a conversation is renamed and its participants are listed.
#pragma once

#include "framework/modal_panel.h"
#include "messages/conversation/conversation.h"

namespace tollundra::messages {

class SettingsSheet : public ModalPanel {
public:
    // It lies over a blurred still of `screen`. `onRenamed` runs even when the sheet has been closed meanwhile.
    SettingsSheet(Conversation& conversation, DisplayObject& screen, Callback<void()> onRenamed);

private:
    void addRows(TableView& table);
    void drawNameField(RowView& view);
    void save();

    Conversation& conversation_;
    Callback<void()> onRenamed_;
    Ref<DisplayObject> saveButton_;
    std::optional<QString> typedName_;  // Empty until the field has been touched.
};

}  // namespace tollundra::messages
