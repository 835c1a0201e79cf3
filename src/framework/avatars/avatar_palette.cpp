/*
 * Builds the palette as one flat list: the greys, the bright hues, then runs of blended colours.
 * Each run starts from whatever colour was added last, so the order of the tables matters.
 * Inserting or moving a stop also changes the run after it.
 */
#include "framework/avatars/avatar_palette.h"

#include <array>
#include <numeric>

#include "platform/display/color.h"

namespace tollundra::avatar {
namespace {

constexpr std::array kGrays{255, 230, 200, 180, 150, 130, 100, 80, 60, 50, 30, 0};

constexpr std::array<QColor, 12> kBrightHues{{
    {255, 255, 0},
    {0, 255, 0},
    {0, 255, 255},
    {0, 150, 255},
    {0, 0, 255},
    {150, 0, 255},
    {255, 0, 255},
    {255, 0, 150},
    {255, 0, 0},
    {255, 150, 0},
    {255, 200, 50},
    {200, 255, 70},
}};

// The palette reaches the colour in this many even steps from the one before it.
struct Stop {
    // With 1 the colour is added as it stands, without blending, which is how a new family of
    // tones begins. It must not be 0, or the colour would be left out.
    int steps;
    QColor color;
};

constexpr std::array<Stop, 30> kStops{{
    {1, {200, 255, 255}}, {4, {0, 255, 255}},  {7, {0, 100, 70}},   // cyans
    {1, {255, 255, 200}}, {5, {255, 255, 0}},  {6, {80, 80, 0}},    // yellows
    {1, {255, 230, 190}}, {4, {245, 185, 40}}, {5, {100, 70, 0}},   // golds
    {1, {255, 230, 200}}, {6, {165, 110, 60}}, {5, {45, 35, 0}},    // tans and browns
    {1, {255, 220, 230}}, {6, {250, 90, 150}}, {5, {135, 15, 60}},  // pinks
    {1, {255, 235, 235}}, {8, {255, 0, 0}},    {2, {70, 0, 0}},     // salmons and reds
    {1, {255, 245, 225}}, {10, {255, 110, 0}},                      // peaches and oranges
    {1, {205, 245, 175}}, {4, {80, 180, 50}},  {5, {5, 50, 0}},     // greens
    {1, {230, 240, 235}}, {11, {0, 65, 25}},                        // grey-greens
    {1, {175, 200, 245}}, {4, {45, 105, 215}}, {5, {0, 15, 50}},    // blues
    {1, {250, 250, 255}}, {11, {25, 35, 95}},                       // lavender blues
}};

// 12 greys, 12 hues and 124 steps make 148. Taken from the tables, so it follows when they change.
constexpr size_t kColorCount = kGrays.size() + kBrightHues.size() +
                               std::accumulate(kStops.begin(), kStops.end(), size_t{0},
                                               [](size_t sum, const Stop& stop) { return sum + stop.steps; });

// A share of 0 gives the first colour and 1 exactly the second. Each channel is rounded by itself.
QColor mix(QColor from, QColor to, double share) {
    const auto between = [share](int first, int last) { return qRound(std::lerp(first, last, share)); };
    return {between(from.red(), to.red()), between(from.green(), to.green()), between(from.blue(), to.blue())};
}

}  // namespace

std::vector<QColor> colors() {
    std::vector<QColor> palette;
    palette.reserve(kColorCount);
    for (const int level : kGrays) palette.push_back(gray(level));
    palette.insert(palette.end(), kBrightHues.begin(), kBrightHues.end());
    for (const auto& [steps, color] : kStops) {
        // A copy from before the run. Mixing from the newest entry instead would make the steps
        // uneven.
        const QColor previous = palette.back();
        // Starts at 1 because the previous colour is already in the list. From {200, 255, 255} to
        // {0, 255, 255} in 4 steps, red goes 150, 100, 50, 0.
        for (int step = 1; step <= steps; ++step) palette.push_back(mix(previous, color, 1.0 * step / steps));
    }
    return palette;
}

}  // namespace tollundra::avatar
