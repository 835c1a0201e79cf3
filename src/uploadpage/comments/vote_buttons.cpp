/*
 * Shows a comment's points and votes, and passes a press on as the vote it asks for. A press
 * changes nothing here: the buttons and points follow only when show() is given the comment again.
 */
#include "uploadpage/comments/vote_buttons.h"

#include "platform/display/image.h"
#include "platform/time/tween.h"

namespace tollundra::uploadpage {
namespace {

constexpr double kButtonWidth = 44;
constexpr double kButtonHeight = 26;
constexpr double kButtonDistance = 16;
constexpr double kFlareScale = 1.7;

QString imageOf(int direction, int vote) {
    return QString(direction > 0 ? "upvote" : "downvote") + (direction == vote ? "" : "-gray");
}

// Negative y is up: the upvote (1) sits at -16, the downvote (-1) at 16.
At placeOf(int direction) { return At::center(0, -direction * kButtonDistance); }

}  // namespace

VoteButtons::VoteButtons(const Comment& comment, Callback<void(int)> onVote)
    : onVote_(std::move(onVote)),
      vote_(comment.vote),
      up_(addButton(1)),
      down_(addButton(-1)),
      points_(add<Text>(At::center(0, 0), QString(), Font::light(10), gray(75))) {
    show(comment);
}

Button& VoteButtons::addButton(int direction) {
    // Reads vote_ at the press, so after an upvote the same button sends 0 and the other sends -1.
    const auto vote = [this, direction] { onVote_(direction == vote_ ? 0 : direction); };
    return add<Button>(placeOf(direction), imageOf(direction, vote_), kButtonWidth, kButtonHeight, *this, vote,
                       kInList);
}

void VoteButtons::show(const Comment& comment) {
    points_.setFont(comment.vote == 0 ? Font::light(10) : Font::bold(10));
    points_.setText(QString::number(comment.points));
    // The constructor sets vote_ before calling show(), so a vote cast earlier is drawn without a
    // flare.
    if (std::exchange(vote_, comment.vote) == comment.vote) return;
    up_.setImages(imageOf(1, vote_));
    down_.setImages(imageOf(-1, vote_));
    if (vote_ != 0) flare(vote_);
}

void VoteButtons::flare(int direction) {
    auto& copy = add<Image>(placeOf(direction), imageOf(direction, direction) + ".png", kButtonWidth, kButtonHeight);
    tweenTo(copy, {.time = 200ms, .alpha = 0, .xScale = kFlareScale, .yScale = kFlareScale},
            {copy, [&copy] { copy.remove(); }});
}

}  // namespace tollundra::uploadpage
