/*
 * Keeps a scaled photo's position within its frame and cuts out the framed part.
 */
#include "users/profile/framing.h"

#include <QPainter>

#include "platform/display/color.h"
#include "protocol/pictures.h"

namespace tollundra::users {

// The larger ratio makes the photo cover the frame: 400x300 behind 200x200 is scaled by 2/3 to
// about 267x200.
Framing::Framing(QImage photo, QSizeF frame)
    : photo_(std::move(photo)),
      frame_(frame),
      scale_(std::max(frame.width() / photo_.width(), frame.height() / photo_.height())) {}

void Framing::moveTo(QPointF offset) {
    // That leaves 33 sideways. Rounding must not make it negative, as std::clamp needs ordered
    // bounds.
    const QSizeF play = ((shownSize() - frame_) / 2).expandedTo({0, 0});
    offset_ = {std::clamp(offset.x(), -play.width(), play.width()),
               std::clamp(offset.y(), -play.height(), play.height())};
}

QImage Framing::cut() const {
    QRectF area(QPointF(), frame_ / scale_);
    // Moving the photo right uncovers its left part, hence the minus.
    area.moveCenter(QRectF(photo_.rect()).center() - offset_ / scale_);
    const QImage framed = photo_.copy(area.toAlignedRect() & photo_.rect());

    QImage picture(kProfilePictureRes, QImage::Format_RGB32);
    picture.fill(gray(155));  // Shows where the photo is transparent.
    QPainter(&picture).drawImage(0, 0, framed.scaled(picture.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return picture;
}

}  // namespace tollundra::users
