// The user's own names, bios and online badge, and the way to all other settings.
#pragma once

#include "framework/lists/settings_rows.h"
#include "framework/screen/framed_screen.h"

namespace tollundra::users {

class AccountSettingsScreen : public FramedScreen {
public:
    AccountSettingsScreen();

private:
    void addLink(const QString& label, const QString& screenName);
    void open(const QString& screenName);
    void addStatusSwitch();

    TableView& list_;
};

}  // namespace tollundra::users
