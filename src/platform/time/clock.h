// The registry behind timers.h and tween.h, and the order in which one frame serves them.
#pragma once

#include "platform/listeners.h"
#include "platform/time/ticker.h"
#include "platform/time/tween.h"

namespace tollundra {

class Clock {
public:
    explicit Clock(Ticker& ticker) : ticker_(ticker) {}

    Millis now() const { return ticker_.elapsed(); }
    void requestFrame() { ticker_.requestFrame(0ms); }

    // Without `times` the timer repeats for good.
    Handle addTimer(Owner owner, Millis interval, std::optional<int> times, std::function<void()> action);
    Handle addAnimation(Owner owner, const Tween& timing, std::function<void(double)> step,
                        Callback<void()> onComplete);
    Handle addFrameListener(Owner owner, std::function<void()> action);

    // Tween writes, tween completions, timers, frame listeners; then asks for the next frame that is needed.
    void runFrame();

    // Whether a tween runs or waits, or anything listens to frames.
    bool isAnimating() const;
    // When the next timer is due.
    std::optional<Millis> nextTimer() const;

private:
    struct Timer;
    struct Animation;

    void stepAnimations(Millis time);
    void fireTimers(Millis time);
    void requestNextFrame();

    Ticker& ticker_;
    std::vector<std::shared_ptr<Timer>> timers_;
    std::vector<std::shared_ptr<Animation>> animations_;
    Listeners<void()> frameListeners_;
};

Clock& frameClock();

}  // namespace tollundra
