/*
 * Offers the clock's timers and frame listeners as free functions; one-shot, endless and counted
 * timers differ only in the count they pass.
 */
#include "platform/time/timers.h"

#include "platform/platform.h"

namespace tollundra {

Handle after(Owner owner, Millis delay, std::function<void()> action) {
    return frameClock().addTimer(std::move(owner), delay, 1, std::move(action));
}

Handle every(Owner owner, Millis interval, std::function<void()> action) {
    return frameClock().addTimer(std::move(owner), interval, std::nullopt, std::move(action));
}

Handle repeat(Owner owner, Millis interval, int times, std::function<void()> action) {
    // A count of 0 must not reach the clock: it subtracts one before comparing with 0, and would
    // run on past it.
    return times > 0 ? frameClock().addTimer(std::move(owner), interval, times, std::move(action)) : Handle();
}

Handle everyFrame(Owner owner, std::function<void()> action) {
    return frameClock().addFrameListener(std::move(owner), std::move(action));
}

Millis now() { return frameClock().now(); }

QDateTime wallTime() { return Platform::current().ticker().wallTime(); }

}  // namespace tollundra
