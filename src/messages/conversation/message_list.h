// The entries of a conversation, which the list follows as they arrive.
#pragma once

#include "framework/widgets/table_view.h"
#include "messages/conversation/conversation.h"
#include "platform/display/text.h"

namespace tollundra::messages {

class MessageList : public TableView {
public:
    // `onTextDrawn` hears of every message's text as it is drawn.
    MessageList(Conversation& conversation, double top, double bottom, Callback<void(Text&)> onTextDrawn);

    // Keeps the first rows in sight while this much of the list is beyond the top of the screen.
    void setHiddenHeight(double height, Millis time);

private:
    void show(const std::vector<PmMessage>& entries, Conversation::Origin origin);
    void append(const PmMessage& entry, bool fadesIn);
    bool isNearEnd() const;
    void scrollToEnd(Millis time);

    Callback<void(Text&)> onTextDrawn_;
    Ref<TableRow> loadingRow_;
    QString lastHeaderSender_;
    qint64 lastRowTime_ = 0;
};

}  // namespace tollundra::messages
