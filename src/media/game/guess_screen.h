// "Guess the best seed": which of two uploads is the more popular? Right answers build a streak.
#pragma once

#include <array>

#include "framework/screen/framed_screen.h"
#include "media/game/picture_slot.h"
#include "media/game/streak_plate.h"

namespace tollundra::media {

class GuessScreen : public FramedScreen {
public:
    GuessScreen();

private:
    void layOut();
    void nextQuestion();
    void answer(size_t slot);
    void win();
    void lose();
    void goOn();
    void raiseHighscore(int score);

    std::array<QRectF, 2> frames_;
    std::array<Scoped<PictureSlot>, 2> slots_;
    Ref<StreakPlate> plate_;
    bool isAnswered_ = false;
    int streak_ = 0;
    int highscore_ = 0;
};

}  // namespace tollundra::media
