// The developer's shortcut to a given state, such as being logged in as a moderator.
#pragma once

namespace tollundra {

// Writes the settings' `simulatorGlobals` into globals(). Does nothing on a device.
void applySimulatorGlobals();

}  // namespace tollundra
