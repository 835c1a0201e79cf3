// How the sample players greet a newcomer, so that one person alone can try what takes several.
#pragma once

#include "server/model/users.h"

namespace tollundra::server {

// Does nothing in a community without the sample.
void welcomeNewcomer(const Context& context, const User& newcomer);

}  // namespace tollundra::server
