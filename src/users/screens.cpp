#include "users/screens.h"

#include "framework/scenwright.h"

namespace tollundra::users {

void registerScreens([[maybe_unused]] Scenwright& scenwright) {}

}  // namespace tollundra::users
