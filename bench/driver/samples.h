// Repeated readings of one thing.
#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace tollundra::bench {

using Samples = std::vector<double>;

// Works on a copy, as it sorts. The index rounds down, so 99 percent of 200 samples picks index
// 198; percent must stay below 100.
inline double percentile(Samples samples, size_t percent) {
    if (samples.empty()) throw std::runtime_error("nothing was measured");
    std::ranges::sort(samples);
    return samples[samples.size() * percent / 100];
}

inline double median(const Samples& samples) { return percentile(samples, 50); }

}  // namespace tollundra::bench
