// The arithmetic of scrolling along one axis. A position is the content's offset in its view: it falls as the user
// scrolls on.
#pragma once

#include <optional>

#include "platform/time/millis.h"

namespace tollundra {

inline constexpr double kScrollFriction = 0.935;

enum class ScrollEnd { Start, End };

// The positions at which the content rests at its top (or left) and at its bottom (or right).
struct ScrollLimits {
    double start = 0;
    double end = 0;

    double at(ScrollEnd side) const { return side == ScrollEnd::Start ? start : end; }
    bool contain(double position) const { return position <= start && position >= end; }
    // Where content at this position springs back to. Content that fits into its view always returns to the start.
    std::optional<ScrollEnd> reboundFrom(double position) const;
    // The nearest position from which nothing springs back.
    double settle(double position) const;
};

// The content's speed, from the finger coming down until friction has used it up.
class ScrollMotion {
public:
    explicit ScrollMotion(double friction = kScrollFriction) : friction_(friction) {}

    void grab(Millis time);
    // The position after the finger has moved by `step`, in whole units. Beyond the limits the content resists.
    double drag(double position, double step, const ScrollLimits& limits, Millis time);
    // Counts a frame with the finger down. One that has rested for a while throws nothing when it lifts.
    void holdForFrame();
    void release(Millis time) { markTime_ = time; }
    // The position one frame later, in half units.
    double coast(double position, Millis time);

    double velocity() const { return velocity_; }  // Units per millisecond.
    bool isSpent() const;
    void limitSpeed(double maxVelocity);
    void stop() { velocity_ = 0; }

private:
    double friction_;
    double velocity_ = 0;
    double remainder_ = 0;  // What rounding has kept back, so that a slow drag stays under the finger.
    Millis markTime_{};
    int restingFrames_ = 0;
};

struct ScrollBarSpan {
    double top = 0;
    double length = 0;
};

// Empty when the content fits into the view.
std::optional<ScrollBarSpan> scrollBarSpan(double viewHeight, double contentHeight, double position);

}  // namespace tollundra
