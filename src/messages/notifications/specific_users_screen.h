// Choosing, among the followed users, those whose new uploads are announced.
#pragma once

#include "framework/lists/paged_list.h"
#include "framework/screen/framed_screen.h"
#include "messages/notifications/api.h"

namespace tollundra::messages {

class SpecificUsersScreen : public FramedScreen {
public:
    SpecificUsersScreen();

private:
    using List = PagedList<FollowedPage>;

    void entered() override { list_.load(); }

    List::Source source();
    void addRow(const List::RecordPtr& user);

    List list_;
};

}  // namespace tollundra::messages
