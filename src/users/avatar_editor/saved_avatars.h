// The designs that the user has saved in the avatar editor. They stay on the device.
#pragma once

#include <QStringList>

namespace tollundra::users {

// Repairs nothing: a damaged entry comes back as whatever it decodes to. A missing file is an empty list.
QStringList readSavedAvatars();
// On failure the earlier list stands.
bool writeSavedAvatars(const QStringList& codes);

}  // namespace tollundra::users
