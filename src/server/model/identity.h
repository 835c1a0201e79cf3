// Who is calling. Player ids are public, so one counts only together with the identifier of the device that
// registered it.
#pragma once

#include "server/model/users.h"

namespace tollundra::server {

// What is stored in place of a device's identifier; "" for none.
QString deviceHash(const QString& identifier);

// The test player belongs to every device while the server is in test mode, to none otherwise, and never moderates.
std::optional<User> identify(const Context& context, const QString& udid, const QString& device);

std::optional<User> lastPlayerOn(const Context& context, const QString& device);

}  // namespace tollundra::server
