// The foot of a conversation: the box to write in, the count of what is left, and the send button.
#pragma once

#include "framework/controls/byte_counter.h"
#include "framework/controls/text_field.h"
#include "messages/conversation/conversation.h"

namespace tollundra::messages {

// In screen coordinates.
class ChatBar : public Group {
public:
    static constexpr double kHeight = 156;

    // `onEditing` hears when the keyboard comes and goes.
    ChatBar(Conversation& conversation, const Callback<void(bool)>& onEditing);

private:
    void send();

    Conversation& conversation_;
    Ref<TextField> box_;
    Ref<ByteCounter> counter_;
};

}  // namespace tollundra::messages
