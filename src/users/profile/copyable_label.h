// A text that offers to copy itself when it is pressed for a moment.
#pragma once

#include "platform/display/group.h"
#include "platform/display/text.h"
#include "platform/native/alert.h"

namespace tollundra::users {

struct CopyOffer {
    Alert alert;
    Callback<void(AlertEvent)> onAnswer;
    Callback<void()> onShortTap;
};

// Its origin is its top-left corner. The text is highlighted for as long as the alert is open.
class CopyableLabel : public Group {
public:
    CopyableLabel(const QString& text, Font font, QColor color, CopyOffer offer);

    Text& text() const { return text_; }

private:
    void handleTouch(const Touch& touch);
    void offerCopy();

    CopyOffer offer_;
    Text& text_;
    Handle press_;
};

}  // namespace tollundra::users
