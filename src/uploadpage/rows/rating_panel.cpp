/*
 * Draws each star as a grey button with the average and the viewer's violet star laid over it, and
 * two lines of text below. A tap lights the stars and starts the wait before the request goes out.
 * The answer then confirms the rating, refuses it or restores what stood before, and each of these
 * ends the wait. The state lives in the panel and not in the drawing, so it can change before
 * anything is drawn.
 */
#include "uploadpage/rows/rating_panel.h"

#include "core/alerts/alerts.h"
#include "core/alerts/prompts.h"
#include "core/display/spinner.h"
#include "framework/widgets/button.h"
#include "uploadpage/rows/page_row.h"
#include "uploadpage/upload_page.h"

namespace tollundra::uploadpage {
namespace {

constexpr double kStarSide = 17;
constexpr QColor kViolet{129, 26, 136, 200};

}  // namespace

void RatingPanel::draw(Group& row) {
    for (int number = 1; number <= kStars; ++number) drawStar(row, number);
    texts_ = row.add<Group>();
    drawTexts();
}

void RatingPanel::setOwnRating(std::optional<int> stars) {
    rating_ = stars;
    // Stays true once a rating is known, even if a refusal clears it later, so that noteRating()
    // does not add the same viewer's vote twice.
    hasRated_ = hasRated_ || stars.has_value();
    isWaiting_ = false;
    drawTexts();
}

void RatingPanel::drawStar(Group& row, int number) {
    const At at = At::topLeft(screenWidth() - 120 + 19 * number, 6);
    row.add<Button>(
        at, "graystar", kStarSide, kStarSide, *this, [this, number] { rate(number); }, kInList);
    // An average of 3.5 gives three full stars, a half one in fourth place and none in fifth.
    if (const double average = page_.upload().halfStarAverage(); average > number - 1) {
        row.add<Image>(at, average < number ? "star-half.png" : "star.png", kStarSide, kStarSide);
    }
    auto& violet = row.add<Image>(at, "ratedstar.png", kStarSide, kStarSide);
    // Added even when invisible, since lightUpTo() only changes the alpha of stars that exist.
    violet.setAlpha(number <= ratingStars_ ? 1 : 0);
    violetStars_.at(number - 1) = violet;
}

void RatingPanel::drawTexts() {
    // The rating may arrive before the first draw(), which then shows the stored state.
    if (!texts_) return;
    const double right = screenWidth() - 10;
    const Font font = Font::light(10);
    texts_->removeChildren();
    texts_->add<Text>(At::topRight(right, 24), QString("%1 ratings").arg(page_.upload().votes), font, black(160));

    const At own = At::topRight(right, 36);
    if (isWaiting_) {
        creator::makeSprite(*texts_, right - 8, 43, {.scale = 0.45, .dark = true}).setAlpha(0.7);
    } else if (rating_) {
        texts_->add<Text>(own, QString(*rating_ == 1 ? "You rated %1 star" : "You rated %1 stars").arg(*rating_), font,
                          kViolet);
    } else {
        texts_->add<Text>(own, "Rate now!", font, kInk);
    }
}

void RatingPanel::rate(int stars) {
    if (!creator::isGameCenter()) return;
    if (!page_.state().viewer) {
        creator::showAlert("Fetching rating", "Please wait while fetching the upload rating.");
        return;
    }
    isWaiting_ = true;
    drawTexts();
    lightUpTo(stars);
    const auto judge = [this, stars](api::Rating outcome) {
        outcome == api::Rating::Blocked ? noteRefusal() : noteRating(stars);
    };
    // The request layer has said what went wrong; the stars must not look as if the rating had been taken.
    const auto restore = [this] {
        // ratingStars_ changes only with an answer, so it still holds the count from before the
        // tap.
        lightUpTo(ratingStars_);
        isWaiting_ = false;
        drawTexts();
    };
    api::rate(*this, page_.record(), stars, judge, restore);
}

void RatingPanel::lightUpTo(int stars) {
    lighting_.reset();
    for (int index = 0; const auto& star : violetStars_) {
        if (!star) return;
        if (index < stars) {
            // Fading from the present alpha keeps a lit star lit. The fifth star starts after 160
            // ms and is done at 380 ms.
            const auto fadeIn = [star, from = star->alpha()](double progress) {
                if (star) star->setAlpha(from + (1 - from) * progress);
            };
            animate(lighting_, {.time = 220ms, .delay = index * 40ms, .ease = Ease::OutQuad}, fadeIn);
        } else {
            star->setAlpha(0);
        }
        ++index;
    }
}

void RatingPanel::noteRating(int stars) {
    // Must be tested before setOwnRating() below, which sets hasRated_.
    if (!hasRated_) {
        ++page_.upload().votes;
        page_.upload().stars += stars;
    }
    page_.state().removePageTable = true;
    ratingStars_ = stars;
    setOwnRating(stars);
}

void RatingPanel::noteRefusal() {
    creator::showAlert("Blocked.", "The uploader has blocked you from rating their uploads.");
    ratingStars_ = 0;
    lightUpTo(0);
    setOwnRating(std::nullopt);
}

}  // namespace tollundra::uploadpage
