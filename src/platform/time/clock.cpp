/*
 * Holds timers, tweens and frame listeners, and serves them when the platform runs a frame. Adding
 * one asks the ticker for a frame, and runFrame() ends by asking for the next, so frames stop when
 * nothing is left to serve. Actions may add or cancel entries while a frame runs; the loops
 * therefore walk copies, check each entry just before its call, and leave removal to the end.
 */
#include "platform/time/clock.h"

namespace tollundra {
namespace {

// Frame times are sums of sixtieths; without slack, "after 100 ms" could miss the sixth frame by a rounding error.
constexpr Millis kSlack{1e-3};

}  // namespace

struct Clock::Timer : Registration {
    Millis due;
    Millis interval;
    // Empty for a timer that repeats for good.
    std::optional<int> timesLeft;
    std::function<void()> action;
};

struct Clock::Animation : Registration {
    // Includes the delay, so the time played is negative while the tween waits.
    Millis start;
    Millis duration;
    QEasingCurve curve;
    std::function<void(double)> step;
    Callback<void()> onComplete;
};

Handle Clock::addTimer(Owner owner, Millis interval, std::optional<int> times, std::function<void()> action) {
    const Millis due = now() + interval;
    timers_.push_back(
        std::make_shared<Timer>(Timer{Registration(std::move(owner)), due, interval, times, std::move(action)}));
    ticker_.requestFrame(due);
    return Handle(timers_.back());
}

Handle Clock::addAnimation(Owner owner, const Tween& timing, std::function<void(double)> step,
                           Callback<void()> onComplete) {
    const Millis start = now() + timing.delay;
    animations_.push_back(std::make_shared<Animation>(Animation{Registration(std::move(owner)), start, timing.time,
                                                                timing.ease, std::move(step), std::move(onComplete)}));
    ticker_.requestFrame(start);
    return Handle(animations_.back());
}

Handle Clock::addFrameListener(Owner owner, std::function<void()> action) {
    requestFrame();
    return frameListeners_.add(std::move(owner), std::move(action));
}

void Clock::runFrame() {
    const Millis time = now();
    stepAnimations(time);
    fireTimers(time);
    frameListeners_.notify();

    dropInactive(animations_);
    dropInactive(timers_);
    requestNextFrame();
}

void Clock::stepAnimations(Millis time) {
    std::vector<std::shared_ptr<Animation>> finished;
    for (const auto& animation : std::vector(animations_)) {
        const Millis played = time - animation->start + kSlack;
        if (!animation->isActive() || played < 0ms) continue;

        // A tween of no length also counts as finished here, which keeps the next line from
        // dividing by zero. The last step gets exactly 1, whatever the curve gives.
        const bool isFinished = played >= animation->duration;
        animation->step(isFinished ? 1 : animation->curve.valueForProgress(played / animation->duration));
        if (isFinished) finished.push_back(animation);
    }

    // Completions come after all writes, so that each sees the whole frame's values. One may cancel another.
    for (const auto& animation : finished) {
        if (!animation->isActive()) continue;
        // Ended before its completion runs, so isAnimating() no longer counts it there.
        animation->end();
        animation->onComplete();
    }
}

void Clock::fireTimers(Millis time) {
    std::vector<std::shared_ptr<Timer>> due;
    // Timers added by the actions below are not in this list, so even one without delay waits for
    // a later frame.
    std::ranges::copy_if(timers_, std::back_inserter(due),
                         [time](const auto& timer) { return timer->due <= time + kSlack; });
    std::ranges::stable_sort(due, {}, [](const auto& timer) { return timer->due; });

    for (const auto& timer : due) {
        if (!timer->isActive()) continue;
        // Due at 100 with an interval of 100, a timer served at 350 becomes due at 350, not 200.
        // It fires once more in the next frame and is then due at 450.
        timer->due = std::max(timer->due + timer->interval, time);  // Missed ticks are not made up for.
        if (timer->timesLeft && --*timer->timesLeft == 0) timer->end();
        timer->action();
    }
}

void Clock::requestNextFrame() {
    if (!frameListeners_.isEmpty()) requestFrame();
    // A start that has passed gets the next frame, which keeps a running tween going; a waiting
    // one lets the ticker sleep until its start.
    for (const auto& animation : animations_) ticker_.requestFrame(animation->start);
    if (const auto due = nextTimer()) ticker_.requestFrame(*due);
}

bool Clock::isAnimating() const {
    return !frameListeners_.isEmpty() ||
           std::ranges::any_of(animations_, [](const auto& animation) { return animation->isActive(); });
}

std::optional<Millis> Clock::nextTimer() const {
    std::optional<Millis> next;
    for (const auto& timer : timers_) {
        // Cancelled timers stay listed until a frame drops them, so they are skipped here.
        if (timer->isActive()) next = std::min(next.value_or(timer->due), timer->due);
    }
    return next;
}

}  // namespace tollundra
