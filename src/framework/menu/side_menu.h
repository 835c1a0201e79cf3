// The app's main navigation, which lies behind nearly every screen.
#pragma once

#include "framework/menu/account_summary.h"
#include "framework/menu/destinations.h"
#include "framework/menu/sliding_group.h"

namespace tollundra {

class TableView;

// Make it after the session has been raised, and send it to the back. It adds the edge strip to `screen`, asks for the
// user's counts, and draws nothing until it is first uncovered.
class SideMenu : public Group {
public:
    explicit SideMenu(SlidingGroup& screen);

private:
    void build();
    void leaveFor(const menu::Destination& destination);

    SlidingGroup& screen_;
    QString category_;
    bool inMessages_ = false;
    menu::AccountSummary summary_;
    Ref<TableView> list_;
};

}  // namespace tollundra
