/*
 * Turns requested times into frames of a 60 Hz grid. Both tickers keep only the earliest open
 * wish, and clear it before running the handler, so that requests made during a frame open a new
 * one.
 */
#include "platform/time/ticker.h"

#include <algorithm>
#include <cmath>

namespace tollundra {
namespace {

// Tolerates the rounding of a time that was itself computed from a frame number.
qint64 firstFrameAt(Millis time) { return static_cast<qint64>(std::ceil(time / kFrameTime - 1e-6)); }

}  // namespace

SystemTicker::SystemTicker() {
    sinceStart_.start();
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        // A late wake-up jumps to the current frame, and the frames between are skipped.
        lastFrame_ = std::max(*wantedFrame_, static_cast<qint64>(elapsed() / kFrameTime));
        wantedFrame_.reset();
        runFrame();
    });
}

Millis SystemTicker::elapsed() const { return std::chrono::nanoseconds(sinceStart_.nsecsElapsed()); }

void SystemTicker::requestFrame(Millis time) {
    // Times already past, such as 0, become the frame after the last one run.
    const qint64 frame = std::max(firstFrameAt(time), lastFrame_ + 1);
    if (wantedFrame_ && *wantedFrame_ <= frame) return;

    wantedFrame_ = frame;
    const Millis wait = std::clamp<Millis>(static_cast<double>(frame) * kFrameTime - elapsed(), 0ms, 24h * 20);
    timer_.start(std::chrono::ceil<std::chrono::milliseconds>(wait));
}

void ManualTicker::requestFrame(Millis time) {
    const qint64 frame = firstFrameAt(time);
    wantedFrame_ = std::min(wantedFrame_.value_or(frame), frame);
}

void ManualTicker::advanceFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        ++frame_;
        if (!wantedFrame_ || *wantedFrame_ > frame_) continue;
        wantedFrame_.reset();
        runFrame();
    }
}

// Rounds up to whole frames: 100 ms advances 6, and so does 90 ms.
void ManualTicker::advance(Millis duration) { advanceFrames(static_cast<int>(firstFrameAt(duration))); }

}  // namespace tollundra
