// The picture across the top of a profile. Its owner can replace or delete it, and a moderator report it.
#pragma once

#include "framework/pictures/picture_source.h"
#include "users/profile/api.h"
#include "users/profile/shown_user.h"

namespace tollundra::users {

// Its origin is the middle of its top edge, so that it grows from there.
class PictureBand : public Group {
public:
    // The view in which a new picture is framed goes into `overlays`.
    PictureBand(ShownUser user, Group& overlays);

    // Fills the gap above a page that has been pulled down by `pull`.
    void stretch(double pull);

private:
    void load();
    void download();
    void show(const QImage& downloaded);
    void drawPicture(const QImage& picture);
    void addOwnersControls(bool hasPicture);
    void addReportArea();
    void addTouchArea(std::function<void()> onTap);

    void offerChange(bool hasPicture);
    void confirmDelete();
    void report();

    ShownUser user_;
    Group& overlays_;
    Ref<Group> shown_;  // Made anew by every load, and the owner of all that the load waits for.
    Ref<DisplayObject> touchArea_;
    std::optional<ProfilePicture> picture_;
    std::optional<PictureSource> source_;
};

}  // namespace tollundra::users
