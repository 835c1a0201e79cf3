/*
 * Photographs the account settings and the screens behind them. When a test body starts, the
 * fixture has already launched the phone and brought it to the account settings, so the tests
 * begin with taps and close one screen before they open the next. The Facebook friends are reached
 * by a jump instead.
 */
#include "core/navigation.h"
#include "platform/display/group.h"
#include "screens/gallery.h"

namespace tollundra {
namespace {

class Settings : public Gallery {
protected:
    // GoogleTest builds a new fixture for each test, so this walk to the settings runs before
    // every test body. Gallery is constructed first, which makes phone usable here.
    Settings() {
        phone.launch();
        phone.jumpTo(screens::kAccountSettings, [] { creator::insert({.prevScene = screens::kProfile}); });
    }

    // Serves the block list and the ignore list alike. The text "le" occurs in both PebbleFox and
    // Cobble_Kid, so one search brings up the two players tapped afterwards.
    void restrictSomePlayers(const QString& list) {
        phone.tap(list);
        phone.tap("Search user");
        phone.type("le\n");
        phone.tap("PebbleFox");
        phone.tap("Cobble_Kid");
    }
};

TEST_F(Settings, Account) {
    shoot("accountsettings");
    phone.tap("Biography");
    phone.type("I dig straight down, and I regret nothing.");
    shoot("accountsettings-bios");
    phone.tapAt({100, 40});
    phone.tap("Cancel");

    phone.tap("Change default section");
    shoot("changedefaultseedsection");
    phone.tapImage("back.png");
    phone.tap("Choose background");
    phone.tap("Background 4");
    shoot("choosebackground");
    phone.tapImage("back.png");

    phone.tap("Upload settings");
    shoot("uploadsettings");
    restrictSomePlayers("Block users");
    shoot("uploadsettings-block");
    phone.tapImage("crossclose.png");
    restrictSomePlayers("Ignore users");
    shoot("uploadsettings-ignore");
}

TEST_F(Settings, Avatar) {
    phone.tap("Edit avatar");
    phone.tapImage("avatars/creeper.png");
    phone.tapImage("eraser.png");
    phone.drag({50, screenHeight() / 2}, {120, screenHeight() / 2});
    shoot("changeavatar");
    phone.tapImage("ava-save.png");
    phone.tapImage("fill.png");
    phone.tapImage("ava-save.png");
    // This press is held for 600 ms, unlike the plain taps before it, and its point is measured
    // from the right edge so that it follows the width of the screen.
    phone.tapAt({screenWidth() - 92, 97}, 600ms);
    shoot("changeavatar-deleting");
}

TEST_F(Settings, OutsideAccounts) {
    phone.tap("Link accounts");
    for (const QString service : {"xbox", "mojang", "playstation"}) {
        phone.tapImage("account-" + service + ".png");
        phone.tapAt({screenWidth() / 2, 197});
        phone.type("Cave Owl");
        shoot("linkaccounts-" + service);
        phone.tapImage(service == "mojang" ? "signin.png" : "link.png");
    }
    shoot("linkaccounts");

    recorded().facebook.account->friends = {{"1001", "Ada Stonebrook"},
                                            {"1002", "Émile Birchwood"},
                                            {"1003", "Noor Lanternly"},
                                            {"1004", "Theo Gravelby"},
                                            {"1006", "Mika Claymoor"}};
    phone.jumpTo(screens::kFindFbFriends,
                 [] { creator::insert({.pageLabel = "Facebook friends", .prevScene = screens::kProfile}); });
    shoot("findfbfriends");
}

}  // namespace
}  // namespace tollundra
