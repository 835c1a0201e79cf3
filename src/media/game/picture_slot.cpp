/*
 * Holds one picture of a question through its whole life. It starts as a spinner, downloads the
 * upload's image to a temporary file, and swaps the spinner for the picture, which then reports a
 * tap to the owner. After the answer, the owner calls for the verdict's colour and the rating,
 * both drawn over the same frame.
 */
#include "media/game/picture_slot.h"

#include "core/display/spinner.h"
#include "core/records/upload_images.h"
#include "platform/display/image.h"
#include "platform/display/text.h"
#include "platform/net/http.h"

namespace tollundra::media {
namespace {

constexpr double kDimmed = 0.7;
constexpr double kRatingInset = 20;

}  // namespace

PictureSlot::PictureSlot(const QRectF& frame, Place place, Callback<void()> onChosen)
    : frame_(frame),
      place_(place),
      onChosen_(std::move(onChosen)),
      spinner_(creator::makeSprite(*this, frame.center().x(), frame.center().y())) {}

void PictureSlot::load(const UploadRecord& upload) {
    // Set before the download starts, so the round can be judged even if only the other picture
    // has arrived.
    popularity_ = {upload.stars, upload.favorited};
    const File file = File::temporary("Trivia" + QString::number(upload.id) + '-' + upload.filename + "-trivia.jpg");
    download(*this, uncached(imageUrl(upload, 1)), file, [this, file](bool succeeded) {
        // After a failed download the spinner stays and the slot can't be chosen.
        if (succeeded && isPicture(file)) addPicture(file);
    });
}

void PictureSlot::addPicture(const File& file) {
    dispose(spinner_);
    // Added before the picture so that it lies beneath it, ready for the verdict's colour.
    ground_ = add<Rect>(frame_, kBlack);
    picture_ = add<Image>(At::topLeft(frame_.left(), frame_.top()), file, frame_.width(), frame_.height());
    picture_->onTouch(*this, [this](const Touch& touch) {
        if (touch.began()) picture_->takeTouchFocus();
        if (!picture_->hasTouchFocus()) return true;
        picture_->setAlpha(touch.began() ? kDimmed : 1);
        // Lifting the finger outside the picture chooses nothing.
        if (touch.isOver() && picture_->screenBounds().contains(touch.position())) onChosen_();
        return true;
    });
}

void PictureSlot::showVerdict(bool isCorrect) {
    ground_->setFill(isCorrect ? QColor(0, 255, 0) : QColor(255, 0, 0));
    picture_->setAlpha(kDimmed);
}

void PictureSlot::showRating() {
    if (!picture_) return;
    const double x = frame_.center().x();
    const At at = place_ == Place::Upper ? At::topCenter(x, frame_.top() + kRatingInset)
                                         : At::bottomCenter(x, frame_.bottom() - kRatingInset);
    auto& text = add<Text>(at, "Rating average: " + popularity_.text(), Font::bold(14));
    // The text comes first because its bounds give the size of the box: a text of 150 by 16 gets
    // one of 166 by 22. It then has to be brought back in front.
    add<Rect>(text.bounds().adjusted(-8, -3, 8, 3), black(150)).setCornerRadius(6);
    text.toFront();
}

}  // namespace tollundra::media
