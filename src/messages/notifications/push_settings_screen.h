// One switch for each kind of push notification that this device can get.
#pragma once

#include <QMap>

#include "framework/lists/settings_rows.h"
#include "framework/screen/framed_screen.h"

namespace tollundra::messages {

class PushSettingsScreen : public FramedScreen {
public:
    PushSettingsScreen();

private:
    void addHeading(const QString& title);
    void addSwitch(const QString& label, const QString& key);
    void change(const QString& key, bool on);
    void openSpecificUsers();

    TableView& table_;
    QMap<QString, Ref<SwitchRow>> switches_;
};

}  // namespace tollundra::messages
