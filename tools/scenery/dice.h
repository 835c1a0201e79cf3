// Repeatable randomness: the same on every machine, which the standard distributions are not.
#pragma once

#include <cmath>
#include <cstdint>
#include <initializer_list>

namespace tollundra::scenery {

constexpr std::uint32_t scatter(std::uint32_t value) {
    value = (value ^ (value >> 16)) * 0x7feb352dU;
    value = (value ^ (value >> 15)) * 0x846ca68bU;
    return value ^ (value >> 16);
}

/// A number in [0, 1) that belongs to one point of a grid.
constexpr float grain(std::uint32_t seed, int x, int y) {
    const auto point = static_cast<std::uint32_t>(x) * 0x9e3779b1U + static_cast<std::uint32_t>(y) * 0x85ebca77U;
    return static_cast<float>(scatter(seed ^ point) >> 8) / (1 << 24);
}

/// Eases from 0 at `from` to 1 at `to`.
constexpr float ramp(float from, float to, float value) {
    const float t = (value - from) / (to - from);
    return t <= 0 ? 0 : t >= 1 ? 1 : t * t * (3 - 2 * t);
}

/// Smooth hills in [0, 1), about `span` apart.
inline float noise(std::uint32_t seed, float x, float y, float span) {
    const int column = std::floor(x / span);
    const int row = std::floor(y / span);
    const auto along = [&](int line) {
        return std::lerp(grain(seed, column, line), grain(seed, column + 1, line), ramp(0, 1, x / span - column));
    };
    return std::lerp(along(row), along(row + 1), ramp(0, 1, y / span - row));
}

class Dice {
public:
    explicit Dice(std::uint32_t seed) : state_(scatter(seed + 1)) {}

    std::uint32_t next() { return scatter(state_ += 0x9e3779b9U); }
    /// Both ends included.
    int between(int low, int high) { return low + static_cast<int>(next() % (high - low + 1)); }
    bool chance(int percent) { return between(0, 99) < percent; }

    template <typename T>
    T pick(std::initializer_list<T> choices) {
        return choices.begin()[next() % choices.size()];
    }

private:
    std::uint32_t state_;
};

}  // namespace tollundra::scenery
