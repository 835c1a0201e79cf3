// Logs in whoever the game network reports, registering a newcomer first, and notices when they leave or change.
#pragma once

#include "app/api.h"
#include "app/login/activity_ping.h"
#include "platform/display/group.h"

namespace tollundra {

class LogIn : Lifetime {
public:
    enum class Occasion { Start, Resume };

    // Asks the game network who is playing. A user who is logged in already is refreshed.
    void connect(Occasion occasion);

    // The server's settings may come before or after the log-in.
    void settingsArrived();

private:
    void follow(const QString& udid);
    void checkRegistration(const api::Account& account);
    void askForNames(const api::Account& account, const api::Registration& registration);
    void registerUser(api::Account account);
    void logOut();
    void become(OwnUser user);

    bool beforeFirstResume_ = true;
    QString player_;  // Whom `road_` is for.
    Lifetime road_;   // Owns the steps of a log-in, so that they end when their player has gone.
    Scoped<Group> window_;
    std::optional<ActivityPing> ping_;
};

// In the server's test mode the user in appdata() stands in for the game network's player.
void logInTestUser();

}  // namespace tollundra
