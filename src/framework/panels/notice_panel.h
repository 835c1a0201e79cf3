// The panel in which a moderator writes down why a user or an upload is being flagged.
#pragma once

#include "framework/modal_panel.h"

namespace tollundra {

class TextField;

class NoticePanel : public ModalPanel {
public:
    // `onSave` runs once the panel has gone, and not at all after Cancel.
    explicit NoticePanel(Callback<void(const QString& notice)> onSave);

private:
    void addField(double width);
    void save();

    Callback<void(const QString&)> onSave_;
    Group& sheet_;
    Ref<TextField> field_;
};

}  // namespace tollundra
