// The fixture of journeys through what surrounds the screens. The screens themselves are blank.
#pragma once

#include "journeys/support/journey.h"

namespace tollundra {

class ShellJourney : public Journey {
protected:
    ShellJourney() {
        phone.useStandIns({screens::kSeedList, screens::kSeed, screens::kProfile, screens::kFollowersList,
                           screens::kNews, screens::kUpdates, screens::kPmMessages, screens::kNotifications,
                           screens::kAccountSettings});
    }

    static SceneProperties tops() { return creator::getSceneProperties(); }

    // Presses the alert's button, and gives its title.
    QString dismissAlert(const QString& button = "Ok") {
        const QString title = phone.alert().title;
        phone.tap(button);
        return title;
    }
};

}  // namespace tollundra
