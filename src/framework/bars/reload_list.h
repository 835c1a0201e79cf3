// How a bar makes its list follow a new choice.
#pragma once

#include "core/navigation.h"

namespace tollundra {

// Writes the choice into the navigation state, and builds the level's page anew from the list's beginning.
void reloadList(SceneValues choice);

}  // namespace tollundra
