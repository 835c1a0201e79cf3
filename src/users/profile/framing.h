// Where a photo lies behind the frame that cuts a profile picture out of it. The photo always covers the frame.
#pragma once

#include <QImage>

namespace tollundra::users {

class Framing {
public:
    Framing(QImage photo, QSizeF frame);

    const QImage& photo() const { return photo_; }
    QSizeF shownSize() const { return QSizeF(photo_.size()) * scale_; }

    // Of the photo's centre from the frame's.
    QPointF offset() const { return offset_; }
    void moveTo(QPointF offset);

    // What the frame shows, at the size at which profile pictures are stored.
    QImage cut() const;

private:
    QImage photo_;
    QSizeF frame_;
    double scale_;
    QPointF offset_;
};

}  // namespace tollundra::users
