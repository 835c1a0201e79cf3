// The picture at the top of a player's profile.
#pragma once

#include "server/model/users.h"

namespace tollundra::server {

// Replaces the player's present one. The bytes are the caller's to check first. It is pending when the host's settings
// hold uploads for approval: only its owner is then shown it.
void storeProfilePicture(const Context& context, const User& user, const QByteArray& jpeg);
// Returns false when the player has no pending picture.
bool approveProfilePicture(const Context& context, const User& user);
// By the path that `pendingProfilePictures` gives, or the name in it, so that a picture sent since it was looked at
// stays pending. Returns the owner's nickname, or nothing when no pending picture has that name.
std::optional<QString> approveProfilePicture(const Context& context, const QString& picture);

struct PendingProfilePicture {
    QString usertag;
    // In the data folder.
    QString path;
};
// The oldest first.
std::vector<PendingProfilePicture> pendingProfilePictures(const Context& context);
void removeProfilePicture(const Context& context, const User& user);
// Removes the files that no row names, such as one of a crash during a request.
void clearStrayProfilePictures(const Context& context);

// The name in the pictures' folder of the file of a picture that a row names.
std::optional<QString> profilePictureFile(const Context& context, const QString& name);

}  // namespace tollundra::server
