// One notification in the list: header and icon, message, date, and a dot while it is new.
#pragma once

#include "framework/lists/row_highlight.h"
#include "messages/notifications/api.h"

namespace tollundra::messages {

class NotificationRow : public TableRow {
public:
    NotificationRow(std::shared_ptr<const NotificationRecord> record, bool isNew, Callback<void()> onSelect);

private:
    void render(RowView& view) override;
    void onEvent(RowEvent event) override;

    std::shared_ptr<const NotificationRecord> record_;
    bool isNew_;
    Callback<void()> onSelect_;
    RowHighlight highlight_{{.background = gray(217)}};
};

}  // namespace tollundra::messages
