/*
 * Covers the screen with the start picture and a spinner, and adds words only when starting takes
 * long. Both texts are laid out hidden; a repeating timer counts ticks, and tick() reveals them
 * one after the other.
 */
#include "app/start/splash.h"

#include "core/display/spinner.h"
#include "core/edition.h"
#include "platform/time/timers.h"

namespace tollundra {
namespace {

constexpr auto kTick = 320ms;
// 22 ticks of 320 ms: the word appears after about 7 seconds.
constexpr int kLoadingTick = 22;
// 50 ticks make 16 seconds.
constexpr int kHintTick = 50;
constexpr char kLoading[] = "Loading";

}  // namespace

Splash::Splash() {
    const double middle = screenWidth() / 2;
    const double spinnerY = screenHeight() - 145;
    add<Image>(At::topLeft(0, 0), "Default" + imgSuff() + ".png", screenWidth(), screenHeight());
    creator::makeSprite(*this, middle, spinnerY, {.scale = 0.8});

    loading_ = add<Text>(At::topCenter(middle, spinnerY + 15), kLoading, Font::regular(10));
    loading_->setAnchor(Anchor::TopLeft);  // The word stands still while its dots come and go.
    loading_->setVisible(false);
    hint_ = add<Text>(At::topCenter(middle, loading_->top() + 11), "(Make sure you have an internet connection)",
                      Font::regular(9));
    hint_->setVisible(false);

    every(*this, kTick, [this] { tick(); });
}

void Splash::tick() {
    if (++ticks_ < kLoadingTick) return;
    // Tick 22 shows one dot, 23 two, 24 three and 25 none, and then it starts over.
    const int dots = (ticks_ - kLoadingTick + 1) % 4;
    loading_->setText(kLoading + QString(dots, '.'));
    loading_->setVisible(true);
    hint_->setVisible(ticks_ >= kHintTick);
}

}  // namespace tollundra
