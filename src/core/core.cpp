/*
 * Restores "seedlist" once all members exist, and empties the stage before they are destroyed.
 */
#include "core/core.h"

#include "platform/display/display.h"

namespace tollundra {

Core::Core() : globals(screenWidth()) { creator::restore("seedlist"); }

Core::~Core() {
    stage().removeChildren();
    display().freeRemoved();
}

}  // namespace tollundra
