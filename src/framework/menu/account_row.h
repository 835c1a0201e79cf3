// The block at the top of the side menu: the user search, the own profile, messages, and three shortcuts.
#pragma once

#include "framework/menu/account_summary.h"
#include "framework/menu/destinations.h"
#include "framework/widgets/table_row.h"

namespace tollundra::menu {

class AccountRow : public TableRow {
public:
    // `inMessages` shows the messages button as the current place.
    AccountRow(AccountSummary& summary, bool inMessages, Leave leave);

    // While the list is pulled down, the search and the profile stay in place and the logo grows below them.
    void stretch() const;

private:
    void render(RowView& view) override;
    void onEvent(RowEvent event) override;

    void drawSearch(Group& parent);
    void drawMessagesButton(Group& parent);
    void drawShortcuts(Group& parent);
    // Keeps the group's contents in line with the summary.
    void keepDrawn(Group& group, const std::function<void(Group&)>& draw);
    void go(const Destination& destination) const;

    AccountSummary& summary_;
    bool inMessages_;
    Leave leave_;
    QString searchText_;
    Ref<Group> pinned_;
    Ref<DisplayObject> logo_;
};

}  // namespace tollundra::menu
