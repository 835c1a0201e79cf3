// The rules for nicknames and usertags.
#pragma once

#include "server/model/users.h"

namespace tollundra::server {

// A name in the form in which it would be stored, and the app's word for what is wrong with it.
struct CheckedName {
    QString name;
    // "empty", "profane" or "taken"; "" when nothing is.
    QString error;
};

// A name that `owner` already has is not taken. One that the app would never send (too long, or a usertag with other
// characters than letters, digits and "_") is refused with 400.
CheckedName checkNickname(const Context& context, const QString& nickname, const Viewer& owner = {});
CheckedName checkUsertag(const Context& context, const QString& usertag, const Viewer& owner = {});

// Whatever the letter case.
std::optional<User> findUserByNickname(const Context& context, const QString& nickname);

}  // namespace tollundra::server
