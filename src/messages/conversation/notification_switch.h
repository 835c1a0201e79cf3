// The bell that turns a conversation's notifications on and off.
#pragma once

#include "messages/conversation/conversation.h"

namespace tollundra::messages {

// Its origin is its centre.
class NotificationSwitch : public Group {
public:
    explicit NotificationSwitch(Conversation& conversation);

private:
    void showButtons(std::optional<bool> isOn);
    void set(bool on);

    Conversation& conversation_;
};

}  // namespace tollundra::messages
