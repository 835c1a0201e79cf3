#include "media/tweets/tweets_screen.h"

#include "framework/screen_names.h"
#include "media/tweets/tweet_parts.h"
#include "platform/time/timers.h"

namespace tollundra::media {
namespace {

constexpr Millis kCheckInterval = 6000ms;

}  // namespace

TweetsScreen::TweetsScreen()
    : FramedScreen(screens::kTweets,
                   {.levelKeys = {Key::Page, Key::Pop, Key::Start}, .collapses = true, .keepsLayerOrder = true}),
      timeline_(visit(), addTable({.topPadding = -Timeline::kPullDownHeight, .disableSwipeEvents = true}), entry()) {
    addHeader();
    every(visit(), kCheckInterval, [this] { timeline_.checkForNewer(); });
}

void TweetsScreen::addHeader() {
    auto& header = toolbar().contents().add<Group>();
    const auto& icon = addTwitterIcon(header, At::topCenter(0, 0));
    header.add<Text>(At::topCenter(0, icon.bottom() + 2), "The latest from Mojang & Partners", Font::light(12));
    header.place(At::center(screenWidth() / 2, Toolbar::kYCenter));
}

}  // namespace tollundra::media
