/*
 * Stacks picture, ground and toolbar group in that order and, on scrolling, stretches the picture
 * and holds the toolbar group in place.
 */
#include "users/profile/profile_page.h"

#include "framework/widgets/follow_scrolling.h"

namespace tollundra::users {
namespace {

constexpr double kRoomAtEnd = 30;
// How much of the band is left when it starts to carry the toolbar away.
constexpr double kToolbarRoom = 82;

}  // namespace

ProfilePage::ProfilePage(const ShownUser& user, Group& overlays)
    : ScrollView({.bgColor = kTransparent,
                  .bottomPadding = kRoomAtEnd,
                  .horizontalScrollDisabled = true,
                  .hideScrollBar = true}),
      band_(content().add<PictureBand>(user, overlays)),
      infoGround_(content().add<Rect>(At::topLeft(0, bandHeight()), screenWidth(), 0, globals().UIDefaultColorSolid())),
      topGroup_(content().add<Group>()) {
    infoGround_.setAlpha(0.85);
    followScrolling(*this, *this, [this] { followContent(); });
}

// Short content still reaches the screen's end, less the bottom padding.
void ProfilePage::setContentEnd(double y) { contentHeight_ = std::max(y, screenHeight() - kRoomAtEnd); }

void ProfilePage::followContent() {
    const double position = getContentPosition();
    band_.stretch(std::max(position, 0.0));
    // Cancels the scrolling up to a limit: with a band 200 high, position -50 gives 50, but -150
    // gives 118, and the group leaves with the page.
    topGroup_.setY(std::min(-position, bandHeight() - kToolbarRoom));
}

}  // namespace tollundra::users
