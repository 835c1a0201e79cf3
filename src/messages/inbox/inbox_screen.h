// The list of the user's private conversations.
#pragma once

#include "framework/lists/paged_list.h"
#include "framework/screen/framed_screen.h"
#include "messages/conversations_api.h"

namespace tollundra::messages {

class InboxScreen : public FramedScreen {
public:
    InboxScreen();

private:
    using List = PagedList<ConversationPage>;

    void entered() override { list_.load(); }

    Paging paging();
    List::Source source();
    TableRow* addLoadMoreRow();

    // Must stay declared before list_, whose constructor takes the table: members are initialised
    // in this order.
    TableView& table_;
    List list_;
    // Taken from each page; the label for loading more sets it against the number of loaded
    // records.
    int total_ = 0;
};

}  // namespace tollundra::messages
