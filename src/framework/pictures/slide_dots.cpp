/*
 * Draws an off and an on image for each slide in the same spot and shows one of the two; the line
 * shifts only when it is wider than the screen.
 */
#include "framework/pictures/slide_dots.h"

#include "core/transitions.h"
#include "platform/display/image.h"

namespace tollundra {
namespace {

constexpr double kSide = 8;
constexpr double kPitch = 12;
constexpr double kMargin = 14;
constexpr double kShift = 15;

}  // namespace

SlideDots::SlideDots(const std::vector<SlideImage>& slides, int lit) {
    for (const SlideImage& slide : slides) {
        const QString kind = slide.vids.isEmpty() ? "dot" : "video";
        const At at = At::centerLeft(kPitch * static_cast<double>(dots_.size()), 0);
        dots_.push_back(
            {add<Image>(at, kind + "-off.png", kSide, kSide), add<Image>(at, kind + "-on.png", kSide, kSide)});
    }
    showOnly(lit);
    // A long line starts at 8, or far enough left to put the lit dot's centre 18 from the right
    // edge: at 320 wide with dot 30 lit, x is 320 - 18 - 360 - 4 = -62.
    setX(overflows() ? std::min(8.0, screenWidth() - 18 - kPitch * lit - kSide / 2) : (screenWidth() - width()) / 2);
}

void SlideDots::light(int slide) {
    showOnly(slide);
    if (!overflows()) return;
    const double dotX = x() + dots_.at(slide).on->centerX();
    const bool isLast = slide + 1 == std::ssize(dots_);
    // A shift of 15 outdoes the pitch of 12, so it keeps up with slides taken one by one.
    const double shift = dotX < kMargin ? kShift : dotX > screenWidth() - kMargin && !isLast ? -kShift : 0;
    if (shift != 0) transitions::to(*this, {.time = 100ms, .ease = Ease::InOutQuad, .x = x() + shift});
}

void SlideDots::showOnly(int slide) const {
    for (int index = 0; const Dot& dot : dots_) {
        dot.on->setVisible(index == slide);
        dot.off->setVisible(index++ != slide);
    }
}

}  // namespace tollundra
