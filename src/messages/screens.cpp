#include "messages/screens.h"

#include "framework/scenwright.h"

namespace tollundra::messages {

void registerScreens([[maybe_unused]] Scenwright& scenwright) {}

}  // namespace tollundra::messages
