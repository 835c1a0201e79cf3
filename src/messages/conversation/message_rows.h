// The rows of a conversation: messages, events, and the ages that stand between them.
#pragma once

#include "framework/widgets/table_row.h"
#include "messages/conversations_api.h"
#include "platform/display/text.h"

namespace tollundra::messages {

struct MessageLook {
    bool hasHeader = false;  // The author's name and avatar.
    bool fadesIn = false;
};

class MessageRow : public TableRow {
public:
    // `onTextDrawn` runs for each new view.
    MessageRow(PmMessage entry, MessageLook look, Callback<void(Text&)> onTextDrawn);

private:
    void render(RowView& view) override;
    Text& drawEvent(RowView& view) const;
    Text& drawMessage(RowView& view) const;

    PmMessage entry_;
    MessageLook look_;
    Callback<void(Text&)> onTextDrawn_;
};

class DateRow : public TableRow {
public:
    explicit DateRow(qint64 age);

    void refresh();

private:
    void render(RowView& view) override;

    qint64 since_;  // On the device's clock, which need not agree with the server's.
    Ref<Text> label_;
};

}  // namespace tollundra::messages
