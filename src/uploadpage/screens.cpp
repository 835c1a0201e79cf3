#include "uploadpage/screens.h"

#include "framework/scenwright.h"

namespace tollundra::uploadpage {

void registerScreens([[maybe_unused]] Scenwright& scenwright) {}

}  // namespace tollundra::uploadpage
