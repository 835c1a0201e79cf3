// The light card with a counted message box on which a report, or the answer to one, is written.
#pragma once

#include "framework/controls/byte_counter.h"
#include "framework/controls/text_field.h"
#include "framework/widgets/button.h"

namespace tollundra::uploadpage {

struct MessageCardOptions {
    QString title;
    QString placeholder;
    int mostBytes = 0;
    double boxHeight = 0;
    Callback<void()> onClose;
};

// In screen coordinates. It makes room for the keyboard by itself.
class MessageCard : public Group {
public:
    static constexpr double kTop = 150;
    static constexpr double kMiddle = kTop + 100;
    static constexpr double kLeft = 30;  // Of what is written on it.
    static constexpr QColor kInk = gray(40);

    explicit MessageCard(const MessageCardOptions& options);

    // The title and the box; the caller adds its own controls below them.
    Group& content() const { return content_; }
    Button& closeButton() const { return closeButton_; }
    static double contentRight() { return screenWidth() - kLeft; }

    const QString& message() const { return box_->value(); }
    // Says so in an alert when the message is too long.
    bool checkLength() const;

    void setRaised(bool raised);

private:
    void addBox(const MessageCardOptions& options);

    int mostBytes_;
    Group& content_;
    Button& closeButton_;
    Ref<ByteCounter> counter_;
    Ref<TextField> box_;
};

}  // namespace tollundra::uploadpage
