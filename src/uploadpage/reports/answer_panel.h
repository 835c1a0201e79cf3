// The panel in which a moderator writes to the author of a report that is being closed.
#pragma once

#include "uploadpage/reports/message_card.h"

namespace tollundra::uploadpage {

class AnswerPanel final : public Group {
public:
    // There is no way back: the close button ends it too, with "".
    AnswerPanel(const QString& reporter, Callback<void(const QString& message)> onDone);

private:
    void send();
    void finish(const QString& message);

    Callback<void(const QString&)> onDone_;
    MessageCard& card_;
};

}  // namespace tollundra::uploadpage
