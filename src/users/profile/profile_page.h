// The scrolling page of a profile. Pulled down, it stretches the picture; the toolbar stays at the top of the screen
// until the header comes near it, and then scrolls away.
#pragma once

#include "framework/widgets/scroll_view.h"
#include "users/profile/picture_band.h"

namespace tollundra::users {

class ProfilePage : public ScrollView {
public:
    ProfilePage(const ShownUser& user, Group& overlays);

    // Both lie over the picture and under whatever else is added to content().
    Rect& infoGround() const { return infoGround_; }
    Group& topGroup() const { return topGroup_; }

    void setContentEnd(double y);
    double contentHeight() const override { return contentHeight_; }

private:
    void followContent();

    PictureBand& band_;
    Rect& infoGround_;
    Group& topGroup_;
    double contentHeight_ = 0;
};

}  // namespace tollundra::users
