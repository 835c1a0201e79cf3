// The picture at the top of a player's profile.
#pragma once

#include "server/model/users.h"

namespace tollundra::server {

// Replaces the player's present one. The bytes are the caller's to check first.
void storeProfilePicture(const Context& context, const User& user, const QByteArray& jpeg);
void removeProfilePicture(const Context& context, const User& user);
// Removes the files that no row names, such as one of a crash during a request.
void clearStrayProfilePictures(const Context& context);

std::optional<QByteArray> readProfilePicture(const Context& context, const QString& name);

}  // namespace tollundra::server
