#include "media/screens.h"

#include "framework/scenwright.h"

namespace tollundra::media {

void registerScreens([[maybe_unused]] Scenwright& scenwright) {}

}  // namespace tollundra::media
