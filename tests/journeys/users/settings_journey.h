// The fixture of the journeys that start on the account settings.
#pragma once

#include "core/globals.h"
#include "core/navigation.h"
#include "journeys/support/journey.h"

namespace tollundra {

class SettingsJourney : public Journey {
protected:
    void openSettings() {
        phone.launch();
        phone.jumpTo(screens::kAccountSettings, [] { creator::insert({.prevScene = screens::kSeedList}); });
    }

    void openSettings(const QString& row) {
        openSettings();
        phone.tap(row);
    }

    // Checks the alert in front, and closes it.
    void dismiss(const QString& title) {
        phone.wait(500ms);
        EXPECT_EQ(phone.alert().title, title);
        phone.tap("Ok");
    }
};

}  // namespace tollundra
