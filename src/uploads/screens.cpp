#include "uploads/screens.h"

#include "framework/scenwright.h"

namespace tollundra::uploads {

void registerScreens([[maybe_unused]] Scenwright& scenwright) {}

}  // namespace tollundra::uploads
