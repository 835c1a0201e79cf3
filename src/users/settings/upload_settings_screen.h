// The way to the lists of blocked and ignored users.
#pragma once

#include "framework/screen/framed_screen.h"

namespace tollundra::users {

class UploadSettingsScreen : public FramedScreen {
public:
    UploadSettingsScreen();
};

}  // namespace tollundra::users
