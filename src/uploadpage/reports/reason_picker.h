// The list of reasons that comes up from the foot of the screen for the report form.
#pragma once

#include "framework/modal_panel.h"
#include "framework/widgets/table_view.h"

namespace tollundra::uploadpage {

inline const QString kNoReasonLabel = QStringLiteral("Select a reason");

class ReasonPicker final : public ModalPanel {
public:
    // `onLeaving` hears the reason that stands chosen as the picker begins to close, "" for none.
    ReasonPicker(const QStringList& reasons, QString chosen, Callback<void(const QString&)> onLeaving);

private:
    class Row;

    void leave();

    QString chosen_;
    Callback<void(const QString&)> onLeaving_;
};

}  // namespace tollundra::uploadpage
