/*
 * Photographs the videos, statistics, highscores, partner and guessing screens. Some are reached
 * through the menu, while two are opened by jumpTo(), with a callback that fills in what the
 * screen is to show. The steps build on each other, so a shot depends on the choices and scrolling
 * before it.
 */
#include "core/navigation.h"
#include "framework/screen_names.h"
#include "screens/gallery.h"

namespace tollundra {
namespace {

using CommunityExtras = Gallery;

TEST_F(CommunityExtras, Videos) {
    phone.launch();
    phone.chooseFromMenu("Videos");
    shoot("videos");
    phone.tap("Channels");
    phone.drag({100, 450}, {100, 150});
    shoot("videos-by-channel");
    // Goes back further than the last drag went, 350 against 300, to have the toolbar with its
    // channel button in reach.
    phone.drag({100, 150}, {100, 500});
    phone.tapImage("channelsbtn.png");
    shoot("videos-channel-menu");
    phone.tapAt({20, 400});
    // From far down the list, with the toolbar brought back.
    phone.drag({100, 600}, {100, 100});
    phone.drag({100, 600}, {100, 100});
    phone.drag({100, 300}, {100, 500});
    phone.tapImage("channelsbtn.png");
    phone.tap("Slabwright");
    phone.tapAt({20, 400});
    shoot("videos-one-channel");
}

TEST_F(CommunityExtras, RankingsGameAndPartner) {
    phone.launch();
    phone.chooseFromMenu("Statistics");
    shoot("statistics-online");
    phone.tap("25 most followed");
    shoot("statistics-followed");
    phone.tap("Cart Dash");
    shoot("statistics-game");

    // Asks the community for its top player, so the highscores belong to someone who exists. An
    // answer without users would give an empty string, not an error.
    const QString player =
        community.call("get_top_users", {{"start", 0}, {"pop", 1}}).object()["users"][0]["udid"].toString();
    phone.jumpTo(screens::kHighscores, [&] { creator::insert({.fetchUdid = player, .prevScene = screens::kProfile}); });
    shoot("highscores");

    phone.jumpTo(screens::kQuorrel, [] { creator::update({.pageLabel = "The Quorrel"}); });
    shoot("partner");
    phone.drag({200, 240}, {200, 70});
    shoot("partner-scrolled");

    phone.chooseFromMenu("Guess the best seed");
    phone.tap("Start");
    shoot("guess");
    phone.tapAt({160, 220});
    shoot("guess-answered");
}

}  // namespace
}  // namespace tollundra
