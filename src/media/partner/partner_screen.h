// Presents the partner minigame server: its address and likes, who is playing, a description and screenshots.
#pragma once

#include "framework/screen/framed_screen.h"

namespace tollundra::media {

class PartnerScreen : public FramedScreen {
public:
    PartnerScreen();
};

}  // namespace tollundra::media
