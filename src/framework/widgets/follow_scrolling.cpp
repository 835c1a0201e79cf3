/*
 * Calls `follow` on each scroll event, and on every frame once the list has set out by itself, as
 * it reports no steps then. The frame callback ends itself when the position has stopped changing.
 */
#include "framework/widgets/follow_scrolling.h"

#include "platform/time/timers.h"

namespace tollundra {
namespace {

constexpr int kFramesToRest = 3;

}  // namespace

bool startsOwnMove(ScrollEvent::Type type) {
    using enum ScrollEvent::Type;
    return type == MovingToTopLimit || type == MovingToBottomLimit || type == ScrollToY;
}

void followScrolling(ScrollView& list, const Owner& owner, const std::function<void()>& follow) {
    // Shared, so that the frame callback can cancel the very handle that keeps it running.
    const auto frames = std::make_shared<Handle>();
    const auto followFrame = [&list, owner, follow, frames, restingFrames = 0, last = 0.0]() mutable {
        if (owner.isAlive()) follow();
        const bool rests = std::exchange(last, list.getContentPosition()) == list.getContentPosition();
        restingFrames = rests ? restingFrames + 1 : 0;
        if (restingFrames == kFramesToRest) frames->cancel();
    };
    list.onScroll(owner, [&list, follow, frames, followFrame](const ScrollEvent& event) {
        follow();
        if (!startsOwnMove(event.type)) return;
        // A new move replaces the old frame callback with a fresh copy, whose count of resting
        // frames starts at 0.
        frames->cancel();
        *frames = everyFrame(list, followFrame);
    });
}

}  // namespace tollundra
