// The user's notifications, newest first. Each opens what it is about.
#pragma once

#include "framework/lists/paged_list.h"
#include "framework/screen/framed_screen.h"
#include "messages/notifications/api.h"

namespace tollundra::messages {

class NotificationsScreen : public FramedScreen {
public:
    NotificationsScreen();

private:
    using List = PagedList<NotificationPage>;

    void entered() override;

    List::Source source();
    void addActivationRow();
    void beginPage(const NotificationPage& page);
    void addRow(const List::RecordPtr& record);
    void open(const NotificationRecord& record);
    void openSettings();

    // The newest id seen before this visit: the dots stay for as long as the screen does.
    qint64 seenMark_;
    TableView& table_;
    std::optional<List> list_;  // Only with push notifications on.
};

}  // namespace tollundra::messages
