#include "media/partner/like_button.h"

#include "core/alerts/prompts.h"
#include "core/display/spinner.h"

namespace tollundra::media {

LikeButton::LikeButton()
    : button_(add<Button>(
          "quorrel-thumbsup", 23, 22, *this, [this] { toggle(); }, HandOver::vertical())),
      count_(add<Text>(At::centerLeft(button_.right() + 7, button_.centerY()), "", Font::regular(18))) {
    showWaiting();
    api::getQuorrelServerInfo(*this, [this](PartnerLikes likes) { show(likes); });
}

void LikeButton::toggle() {
    if (!creator::isGameCenter()) return;
    showWaiting();
    // Another word leaves the spinner, and the count as it was.
    api::likeQuorrelServer(*this, [this](std::optional<bool> liked) {
        if (liked) show({*liked, likesAmount_ + (*liked ? 1 : -1)});
    });
}

void LikeButton::showWaiting() {
    button_.setVisible(false);
    spinner_ = creator::makeSprite(*this, button_.centerX(), button_.centerY(), {.scale = 0.8});
}

void LikeButton::show(PartnerLikes likes) {
    dispose(spinner_);
    button_.setImages(likes.liked ? "quorrel-thumbsup-highlighted" : "quorrel-thumbsup");
    button_.setVisible(true);
    likesAmount_ = likes.likesAmount;
    count_.setText(QString::number(likesAmount_));
}

}  // namespace tollundra::media
