// What the app is, where to follow its maker, and which build this is.
#pragma once

#include "framework/screen/framed_screen.h"

namespace tollundra::media {

class AboutScreen : public FramedScreen {
public:
    AboutScreen();
};

}  // namespace tollundra::media
