/*
 * Runs an endless quiz in rounds. Each round puts up two picture slots, fills them from the
 * server's reply, and waits for a tap on one of them. The tap is judged by comparing the
 * popularity of both, and an alert tells the result; closing it updates the plate and starts the
 * next round. The streak grows with each right answer and returns to zero only once the alert for
 * a wrong one has been answered.
 */
#include "media/game/guess_screen.h"

#include "core/alerts/alerts.h"
#include "core/globals.h"
#include "framework/screen_names.h"
#include "media/game/api.h"
#include "platform/device/build_settings.h"
#include "platform/device/game_network.h"
#include "platform/device/social.h"

namespace tollundra::media {
namespace {

constexpr double kMargin = 30;
constexpr double kGap = 20;

void explainRules() {
    QString rules =
        "We will show you pictures of two seeds or creations from the app, can you guess which one has the best "
        "popularity average? (Ratings + Favorites)";
    if (!globals().gamecenter) {
        rules += "\n\nTo save and post your highscores, make sure you are logged on to game center.";
    }
    creator::showAlert("Guess the best seed!", rules, {"Start"});
}

void postToFacebook(int streak) {
    const QString message =
        "I just got a streak of %1 in 'Guess The Best Seed' (Tollundra Pro)! Think you can beat me?";
    facebook().compose({message.arg(streak), buildSettings().facebookShareLink, {File::asset("icon.png")}});
}

}  // namespace

GuessScreen::GuessScreen()
    : FramedScreen(
          screens::kGuessTheBestSeed,
          {.title = creator::getSceneProperties().pageLabel, .toolbar = {.line = true}, .button = FrameButton::Menu}) {
    toolbar().contents().add<Button>(At::topRight(screenWidth() - 5, 15), "highscore", 50, 50, *this,
                                     [] { gameNetwork().showLeaderboard(buildSettings().leaderboardId); });
    // Has to come before the score request and the first question, which rely on the plate and the
    // frames it sets up.
    layOut();
    if (globals().gamecenter) {
        // A missing score counts as 0, which can't lower the highscore because raiseHighscore()
        // keeps the larger value.
        gameNetwork().requestScore(*this, buildSettings().leaderboardId,
                                   [this](std::optional<int> score) { raiseHighscore(score.value_or(0)); });
    }
    nextQuestion();
    explainRules();
}

void GuessScreen::layOut() {
    const double scale = globals().scaleFrom320;
    const double width = screenWidth() - 2 * kMargin;
    // A tenth of the height beyond 480: a screen 568 high gets floor(8.8) = 8 units.
    const double air = std::floor((screenHeight() - 480) * 0.1);
    const auto& question = contentLayer().add<Text>(
        At::topCenter(screenWidth() / 2, 70 + air), "Which one of these two uploads is most popular?",
        Font::bold(std::ceil(14 * scale)), kWhite, TextBox{.width = width, .align = Align::Center});

    // On a tablet the pictures would push the plate off the screen.
    const double top = question.bottom() + air + kGap;
    // The three gaps lie between the pictures, above the plate and below it.
    const double room = screenHeight() - top - 3 * kGap - StreakPlate::kHeight;
    // At scale 1 a picture is 144 high if it fits. With a room of 252 each gets 126 instead.
    const double height = std::floor(std::min(144 * scale, room / 2));
    frames_ = {QRectF(kMargin, top, width, height), QRectF(kMargin, top + height + kGap, width, height)};
    plate_ = contentLayer().add<StreakPlate>(At::topCenter(screenWidth() / 2, frames_[1].bottom() + kGap), width + 10);
}

// The new slots go up before the request is sent, so their spinners show while the reply is on its
// way.
void GuessScreen::nextQuestion() {
    isAnswered_ = false;
    for (const size_t slot : {0, 1}) {
        const auto place = slot == 0 ? PictureSlot::Place::Upper : PictureSlot::Place::Lower;
        slots_[slot] = contentLayer().add<PictureSlot>(frames_[slot], place,
                                                       Callback<void()>(visit(), [this, slot] { answer(slot); }));
    }
    api::getTriviaSeeds(*this, [this](const TriviaQuestion& uploads) {
        for (const size_t slot : {0, 1}) slots_[slot]->load(uploads[slot]);
    });
}

void GuessScreen::answer(size_t slot) {
    // Only the first tap of a round counts. Without this, tapping the other picture could change
    // the streak a second time.
    if (std::exchange(isAnswered_, true)) return;
    // A tie makes either choice right.
    const bool isCorrect = slots_[slot]->popularity().value() >= slots_[1 - slot]->popularity().value();
    slots_[slot]->showVerdict(isCorrect);
    for (const auto& each : slots_) each->showRating();
    isCorrect ? win() : lose();
}

void GuessScreen::win() {
    // The streak is raised while the message is put together, so the number shown already includes
    // this answer.
    creator::showAlert("Correct!", QString("That's the correct answer! Current streak %1").arg(++streak_), {"Next"},
                       {visit(), [this](AlertEvent) { goOn(); }});
}

void GuessScreen::lose() {
    // goOn() has already raised the highscore after every right answer, so a record streak equals
    // it here and never exceeds it. With a highscore of 3 and four right answers, both stand at 4
    // and the 4 is submitted.
    if (streak_ >= highscore_ && globals().gamecenter) {
        gameNetwork().submitScore(buildSettings().leaderboardId, streak_);
    }
    const auto startOver = [this](AlertEvent event) {
        // Buttons count from 1, so 2 is the Facebook one. The post needs the streak, which is why
        // the reset comes after it.
        if (event.clicked(2)) postToFacebook(streak_);
        streak_ = 0;
        goOn();
    };
    creator::showAlert("Wrong!", QString("Wrong answer. You lost your running streak of %1").arg(streak_),
                       {"Ok", "Post to facebook"}, {visit(), startOver});
}

void GuessScreen::goOn() {
    plate_->showStreak(streak_);
    raiseHighscore(streak_);
    nextQuestion();
}

void GuessScreen::raiseHighscore(int score) {
    highscore_ = std::max(highscore_, score);
    plate_->showHighscore(highscore_);
}

}  // namespace tollundra::media
