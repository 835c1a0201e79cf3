/*
 * Draws a heart cut into four pieces on a button, with a question below it that stays invisible
 * until the heart breaks. It keeps no state of its own: FavoriteRow decides when to call
 * breakHeart and showWaiting, and calls them again on a new button when its view is redrawn. The
 * release callback goes straight to the inner button, so the same callback serves the first tap
 * and the second.
 */
#include "uploads/seedlist/unfavorite_button.h"

#include "core/display/spinner.h"
#include "core/transitions.h"

namespace tollundra::uploads {
namespace {

constexpr double kQuarterSide = 15;
constexpr double kHeartSide = 18;
constexpr double kBreakShift = 4;
constexpr double kBreakTurn = 14;

// The signs give the direction in which a piece moves away from the heart's centre; y grows
// downwards, so -1 is up.
struct Shard {
    Slice quarter;
    int towardsX;
    int towardsY;
};
constexpr std::array<Shard, 4> kShards{
    {{Slice::TopLeft, -1, -1}, {Slice::TopRight, 1, -1}, {Slice::BottomLeft, -1, 1}, {Slice::BottomRight, 1, 1}}};

SliceSheet heartSheet() {
    return {.filename = "heart-white-slice", .slices = 4, .width = kQuarterSide, .height = kQuarterSide};
}

}  // namespace

UnfavoriteButton::UnfavoriteButton(double height, Callback<void()> onRelease)
    : button_(add<Button>(ButtonOptions{.images = "report-deleteReport",
                                        .width = kWidth,
                                        .height = height,
                                        .handOver = kInList,
                                        .onRelease = std::move(onRelease)})),
      heart_(add<SlicedImage>(At::center(kWidth / 2, height / 2), heartSheet(), 2 * kQuarterSide, 2 * kQuarterSide)),
      question_(add<Text>(At::topCenter(kWidth / 2, height / 2 + kHeartSide / 2 + 3), "Remove?", Font::bold(8))) {
    // The four quarters make a heart 30 wide, which is scaled by 18 / 30 = 0.6 to the size wanted.
    heart_.setScale(kHeartSide / heart_.width());
    question_.setAlpha(0);
}

void UnfavoriteButton::breakHeart(bool animated) {
    for (const Shard& shard : kShards) {
        DisplayObject& piece = heart_.piece(shard.quarter);
        // Counted from where the piece stands now, so a second call on the same button would drive
        // the pieces further apart. The top left piece goes 4 to the left and 4 up, and turns by
        // -14.
        const QPointF target = QPointF(piece.x(), piece.y()) + QPointF(shard.towardsX, shard.towardsY) * kBreakShift;
        const double rotation = shard.towardsX * kBreakTurn;
        if (animated) {
            transitions::to(
                piece, {.time = 220ms, .ease = Ease::OutQuad, .x = target.x(), .y = target.y(), .rotation = rotation},
                BlockTouch::Yes);
        } else {
            piece.moveTo(target.x(), target.y());
            piece.setRotation(rotation);
        }
    }
    // Set before the transition, which starts at the alpha of 0 it is given and ends at the value
    // the text already has.
    question_.setAlpha(1);
    if (animated) transitions::from(question_, {.time = 320ms, .ease = Ease::OutQuad, .alpha = 0});
}

void UnfavoriteButton::showWaiting() {
    // A further tap during the wait would reach the row's handler again and send a second request.
    button_.disableTouch();
    heart_.setVisible(false);
    question_.setVisible(false);
    creator::makeSprite(*this, button_.centerX(), button_.centerY(), {.scale = 0.8});
}

}  // namespace tollundra::uploads
