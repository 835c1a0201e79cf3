// The tweets of the game's maker and its partners, kept up to date while the screen is open.
#pragma once

#include "framework/screen/framed_screen.h"
#include "media/tweets/timeline.h"

namespace tollundra::media {

class TweetsScreen : public FramedScreen {
public:
    TweetsScreen();

private:
    void entered() override { timeline_.load(); }
    void addHeader();

    Timeline timeline_;
};

}  // namespace tollundra::media
