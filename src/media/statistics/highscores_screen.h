// One user's rank and score in every mini game.
#pragma once

#include "framework/screen/framed_screen.h"

namespace tollundra::media {

class HighscoresScreen : public FramedScreen {
public:
    HighscoresScreen();

private:
    void entered() override;

    TableView& list_;
};

}  // namespace tollundra::media
