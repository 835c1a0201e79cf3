/*
 * Plays the 12 frames of a black or white sheet in a sprite that is scaled about its centre, so a
 * scale of 2 gives sides of 50.
 */
#include "core/display/spinner.h"

namespace tollundra::creator {
namespace {

constexpr double kSide = 25;
constexpr int kFrames = 12;

}  // namespace

Sprite& makeSprite(Group& parent, double x, double y, SpinnerOptions options) {
    const File sheet = File::asset(options.dark ? "activity_black.png" : "activity_white.png");
    auto& spinner = parent.add<Sprite>(At::center(x, y), sheet, kSide, kSide, kFrames, 1000ms);
    spinner.setScale(options.scale);
    return spinner;
}

}  // namespace tollundra::creator
