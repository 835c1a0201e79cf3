// One of a question's two pictures. It spins until the picture has come, and then takes the player's answer.
#pragma once

#include "core/records/upload_record.h"
#include "media/game/popularity.h"
#include "platform/display/group.h"
#include "platform/display/shapes.h"

namespace tollundra::media {

class PictureSlot : public Group {
public:
    // The rating stands at the outer edge, clear of the alert that covers the middle of the screen.
    enum class Place { Upper, Lower };

    PictureSlot(const QRectF& frame, Place place, Callback<void()> onChosen);

    void load(const UploadRecord& upload);
    const Popularity& popularity() const { return popularity_; }

    // Lets green or red shine through the picture.
    void showVerdict(bool isCorrect);
    void showRating();

private:
    void addPicture(const File& file);

    QRectF frame_;
    Place place_;
    Callback<void()> onChosen_;
    Popularity popularity_;
    Ref<DisplayObject> spinner_;
    Ref<Rect> ground_;
    Ref<DisplayObject> picture_;
};

}  // namespace tollundra::media
