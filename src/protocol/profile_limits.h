// How much a player may write on their profile.
#pragma once

namespace tollundra {

inline constexpr int kMostBiosBytes = 220;
inline constexpr int kMostLinkedNameBytes = 100;

}  // namespace tollundra
