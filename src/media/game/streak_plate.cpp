/*
 * Draws the plate's background and its two lines of text once, and afterwards only changes the
 * texts. The streak number is placed from the measured edge of its label, and the highscore line
 * from the label's bottom.
 */
#include "media/game/streak_plate.h"

#include "platform/display/image.h"
#include "platform/time/tween.h"

namespace tollundra::media {

StreakPlate::StreakPlate(double width) {
    add<Image>(At::topLeft(0, 0), "streak_label.png", width, kHeight);
    const auto& label = add<Text>(At::topLeft(13, 6), "Streak: ", Font::bold(14), gray(60));
    streak_ = add<Text>(At::centerLeft(label.right() + 2, label.centerY()), "0", Font::bold(14), gray(60));
    highscore_ = add<Text>(At::topLeft(13, label.bottom() + 2), "", Font::bold(9), gray(87));
    showHighscore(0);
}

void StreakPlate::showStreak(int streak) {
    streak_->setText(QString::number(streak));
    // Jumps to three times the width and five times the height, and the tween brings both back to
    // 1.
    streak_->setScale(3, 5);
    tweenTo(*streak_, {.time = 800ms, .ease = Ease::OutElastic, .xScale = 1, .yScale = 1});
}

void StreakPlate::showHighscore(int highscore) { highscore_->setText(QString("Highscore: %1").arg(highscore)); }

}  // namespace tollundra::media
