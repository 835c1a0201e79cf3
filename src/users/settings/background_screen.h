// Choosing the picture behind all screens.
#pragma once

#include "framework/screen/framed_screen.h"

namespace tollundra::users {

class BackgroundScreen : public FramedScreen {
public:
    BackgroundScreen();

private:
    void choose(int number);
    void crossFade();
};

}  // namespace tollundra::users
