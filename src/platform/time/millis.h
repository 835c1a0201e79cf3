// The unit of frame time. Durations are written as literals: 320ms.
#pragma once

#include <chrono>

namespace tollundra {

using namespace std::chrono_literals;

using Millis = std::chrono::duration<double, std::milli>;

inline constexpr Millis kFrameTime{1000.0 / 60};

}  // namespace tollundra
