// Builds the screen for the upload that the navigation state points at.
#pragma once

#include "platform/display/group.h"

namespace tollundra::uploadpage {

// Its page, or an empty screen with an alert that leads back when the upload cannot be shown.
std::unique_ptr<Group> openPage();

}  // namespace tollundra::uploadpage
