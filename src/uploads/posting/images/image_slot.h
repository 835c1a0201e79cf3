// One numbered place for a picture, in the column beside the image frame.
#pragma once

#include "platform/display/group.h"
#include "platform/display/image.h"
#include "platform/display/shapes.h"
#include "uploads/posting/images/picked_picture.h"

namespace tollundra::uploads {

// Its origin is the column's left edge, level with the slot's top.
class ImageSlot : public Group {
public:
    ImageSlot(int number, Callback<void()> onTapped);

    int number() const { return number_; }
    const std::optional<PickedPicture>& picture() const { return picture_; }
    void hold(std::optional<PickedPicture> picture);
    void setCurrent(bool isCurrent);

private:
    int number_;
    std::optional<PickedPicture> picture_;
    Rect& marker_;
    Rect& area_;
    Group& thumbnail_;
};

}  // namespace tollundra::uploads
