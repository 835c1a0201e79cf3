/*
 * Draws one numbered slot and takes its taps. Border, number and tap handling are set up once by
 * the constructor; after that hold() swaps the thumbnail and setCurrent() switches the marker line
 * and the tint.
 */
#include "uploads/posting/images/image_slot.h"

#include "framework/widgets/tappable.h"
#include "platform/display/text.h"

namespace tollundra::uploads {
namespace {

constexpr QRectF kBorder(12, 0, 27, 27);
// One unit inside the border on each side, which gives 25 by 25 at (13, 1).
constexpr QRectF kArea = kBorder.adjusted(1, 1, -1, -1);

}  // namespace

ImageSlot::ImageSlot(int number, Callback<void()> onTapped)
    : number_(number),
      marker_(add<Rect>(0, kBorder.center().y() - 0.5, kBorder.left(), 1, kBlack)),
      area_(add<Rect>(kArea, kTransparent)),
      thumbnail_(add<Group>()) {
    add<Image>(At::topLeft(kBorder.left(), kBorder.top()), "thumbnails_border.png", kBorder.width(), kBorder.height());
    add<Text>(At::bottomRight(kArea.right() - 2, kArea.bottom()), QString::number(number), Font::light(9));
    makeTappable(*this, {.handOver = HandOver::beyond(1), .onRelease = std::move(onTapped)});
    setCurrent(false);
}

void ImageSlot::hold(std::optional<PickedPicture> picture) {
    picture_ = std::move(picture);
    // The old thumbnail goes before the early return, so that holding an empty value clears the
    // slot.
    thumbnail_.removeChildren();
    if (!picture_) return;
    thumbnail_.add<Image>(At::topLeft(kArea.left(), kArea.top()), picture_->file, kArea.width(), kArea.height());
}

void ImageSlot::setCurrent(bool isCurrent) {
    marker_.setVisible(isCurrent);
    area_.setFill(isCurrent ? white(25) : kTransparent);
}

}  // namespace tollundra::uploads
