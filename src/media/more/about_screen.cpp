/*
 * Lays out a scrolling page from top to bottom, with a picture, an invitation and a button that
 * opens the Twitter page, each placed from the bottom edge of the one before. The edition and
 * version stand in the screen's corner.
 */
#include "media/more/about_screen.h"

#include "core/edition.h"
#include "core/globals.h"
#include "framework/screen_names.h"
#include "platform/device/build_settings.h"
#include "platform/device/opener.h"
#include "platform/display/image.h"

namespace tollundra::media {

AboutScreen::AboutScreen() : FramedScreen(screens::kAbout, {.title = "About", .barScrollsList = false}) {
    Group& page = addScrollView({.horizontalScrollDisabled = true, .hideScrollBar = true}).content();
    const double middle = screenWidth() / 2;
    const auto& picture =
        page.add<Image>(At::topCenter(middle, 0), "aboutpage.png", screenWidth(), 278 * globals().scaleFrom320);
    const auto& invitation = page.add<Text>(At::topCenter(middle, picture.bottom() + 40), "Follow us", Font::bold(22));
    page.add<Button>(
        At::topCenter(middle, invitation.bottom() + 3), "more-twitter", 34, 34, *this,
        [] { openAddress(buildSettings().twitterPage); }, kInList);

    // Added to the content layer and not to the page, so it stays put while the page scrolls.
    contentLayer().add<Text>(At::bottomRight(screenWidth() - 2, screenHeight() - 2),
                             QString("%1 v%2").arg(editionName()).arg(creator::getLatestAppVersion()), Font::light(12));
}

}  // namespace tollundra::media
