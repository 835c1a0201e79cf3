/*
 * Works out positions, speed and the bar's span from plain numbers, without touching any display
 * object. A ScrollMotion is grabbed, dragged and released, then coasts frame by frame until it is
 * spent. ScrollLimits tells when a position lies outside and which end it returns to.
 */
#include "framework/widgets/scroll_physics.h"

#include <algorithm>
#include <cmath>

namespace tollundra {
namespace {

constexpr double kRubberBand = 0.25;
constexpr double kRoundingSlack = 1e-6;
constexpr double kRestingSpeed = 0.01;
constexpr int kFramesToRest = 7;
constexpr double kBarInset = 4;
constexpr double kShortestBar = 20;

}  // namespace

std::optional<ScrollEnd> ScrollLimits::reboundFrom(double position) const {
    if (contain(position)) return std::nullopt;
    // With limits 0 and -600, position 20 returns to the start and -650 to the end. Content that
    // fits has an end of 0 or more, which rules out the end.
    return position <= start && end < 0 ? ScrollEnd::End : ScrollEnd::Start;
}

double ScrollLimits::settle(double position) const {
    const auto side = reboundFrom(position);
    return side ? at(*side) : position;
}

void ScrollMotion::grab(Millis time) {
    velocity_ = 0;
    remainder_ = 0;
    markTime_ = time;
    restingFrames_ = 0;
}

// Two steps of 0.6 from 0 give 0 with 0.6 kept back, then 1 with 0.2 kept back. The slack keeps a
// sum such as 2.9999999 from being floored to 2.
double ScrollMotion::drag(double position, double step, const ScrollLimits& limits, Millis time) {
    const double exact = position + remainder_ + (limits.contain(position) ? step : step * kRubberBand);
    const double next = std::floor(exact + kRoundingSlack);
    remainder_ = exact - next;
    // Two moves with the same time would divide by zero, so the second leaves the speed as it was.
    if (time > markTime_) {
        velocity_ = (next - position) / (time - markTime_).count();
        markTime_ = time;
    }
    restingFrames_ = 0;
    return next;
}

void ScrollMotion::holdForFrame() {
    if (++restingFrames_ >= kFramesToRest) stop();
}

// Friction acts before the step: from -100 at a speed of -1, 16 ms lead to -114.96, which is
// floored to -115.
double ScrollMotion::coast(double position, Millis time) {
    const Millis elapsed = time - markTime_;
    markTime_ = time;
    velocity_ *= friction_;
    return std::floor((position + velocity_ * elapsed.count()) * 2) / 2;
}

bool ScrollMotion::isSpent() const { return std::abs(velocity_) < kRestingSpeed; }

void ScrollMotion::limitSpeed(double maxVelocity) { velocity_ = std::clamp(velocity_, -maxVelocity, maxVelocity); }

// A view of 400 with content of 600 has a track of 392 and a bar of 196. At position -100 the bar
// is half way along its travel, at 102.
std::optional<ScrollBarSpan> scrollBarSpan(double viewHeight, double contentHeight, double position) {
    const double overflow = contentHeight - viewHeight;
    if (overflow <= 0) return std::nullopt;

    const double track = viewHeight - 2 * kBarInset;
    const double length = std::max(track * (1 - overflow / viewHeight), kShortestBar);
    const double travel = track - length;
    const double offset = travel * -position / overflow;

    // Past either end of the track the bar is squeezed against that end.
    const double excess = std::max({-offset, offset - travel, 0.0});
    const double squeezed = std::max(length - excess, kShortestBar);
    return ScrollBarSpan{kBarInset + (offset > travel ? track - squeezed : std::max(offset, 0.0)), squeezed};
}

}  // namespace tollundra
