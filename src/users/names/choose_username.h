// The two windows of the log-in: one registers a new player, the other gives a known one a usertag. Each stays above
// all screens until the server has accepted the names, then hands them on and removes itself.
#pragma once

#include "platform/display/group.h"

namespace tollundra::users {

struct NameWindowOptions {
    QString header;
    QString subtext;
    Callback<void(const QString& nickname, const QString& usertag)> callback;
    bool showCross = false;  // Lets the user leave without choosing.
};

Group& makeRegisterWindow(const QString& defaultName, NameWindowOptions options);
Group& makeUsertagWindow(const QString& nickname, NameWindowOptions options);

}  // namespace tollundra::users
