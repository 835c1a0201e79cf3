/*
 * Photographs the side menu, the search and the free edition's advertising. Where a test needs
 * another player or edition, phone.replace() changes the setup and a new launch follows.
 */
#include "platform/desktop/house_interstitial.h"
#include "screens/gallery.h"

namespace tollundra {
namespace {

using MenusAndBars = Gallery;

TEST_F(MenusAndBars, SideMenu) {
    phone.launch();
    phone.tapImage("categories.png");
    shoot("menu");
    phone.swipe({150, 450}, {150, 50});
    shoot("menu-end");

    community.makeModerator(me);
    wire().answer("getSideMenuInfo", R"({"pms": 3, "followers": 12840, "following": 1093})");
    // Forgetting that this hint was seen brings it back. The resume() below lets the running app
    // take up the new role and the answer with the counts.
    appdata().tutorials.erase("tutorialSearchUser");
    phone.resume();
    phone.jumpTo(screens::kSeedList);
    phone.tapImage("categories.png");
    shoot("menu-hint");
    // The hint lies over the menu and goes away when tapped.
    phone.tapImage("tutorialSearchUser.png");
    shoot("menu-moderator");

    phone.replace([](PhoneSetup& setup) { setup.player = {}; });
    phone.launch();
    shoot("log-in-reminder");
    phone.tap("OK");
    phone.tapImage("categories.png");
    shoot("menu-logged-out");
}

TEST_F(MenusAndBars, Searching) {
    phone.launch();
    phone.tap("...");
    shoot("refined-search");
    phone.tap("This month");
    phone.tapImage("search-magnifyer.png");
    phone.type("village");
    shoot("search-field");
    // The line break submits the search.
    phone.type("\n");
    shoot("search-results");
}

TEST_F(MenusAndBars, FreeEdition) {
    phone.replace([](PhoneSetup& setup) { setup.edition = Edition::Lite; });
    phone.launch();
    shoot("banner");

    // The interstitial is called up directly here, not by playing through the app until one is
    // due.
    HouseInterstitial ads;
    ads.startSession({}, {});
    ads.showInterstitial();
    phone.settle();
    shoot("interstitial");
}

}  // namespace
}  // namespace tollundra
