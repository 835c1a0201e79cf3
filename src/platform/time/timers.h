// Timers and frame listeners. None runs synchronously, more than once a frame, or after its owner has gone.
#pragma once

#include <QDateTime>

#include "platform/listeners.h"
#include "platform/time/millis.h"

namespace tollundra {

Handle after(Owner owner, Millis delay, std::function<void()> action);
Handle every(Owner owner, Millis interval, std::function<void()> action);
Handle repeat(Owner owner, Millis interval, int times, std::function<void()> action);

// Runs 60 times a second, after the frame's tweens and timers. Cancel it when there is nothing left to move.
Handle everyFrame(Owner owner, std::function<void()> action);

// The time since the app started.
Millis now();

// The wall clock, in UTC.
QDateTime wallTime();
inline qint64 unixTime() { return wallTime().toSecsSinceEpoch(); }

}  // namespace tollundra
