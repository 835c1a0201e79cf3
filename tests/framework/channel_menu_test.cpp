/*
 * Checks the channel menu behind the videos screen: picking a category, ticking channels and
 * loading their pictures. A category is applied at once, while ticks wait until the screen is
 * shut, and a counter handed to the menu records the reloads. The fixture fills the channel lists
 * before starting, because the menu is built from them, and leaves the menu open for the test.
 */
#include "framework/menu/channel_menu.h"

#include "framework/chrome_fixture.h"

namespace tollundra {
namespace {

class ChannelMenuTest : public ChromeTest {
protected:
    ChannelMenuTest() {
        lists.categories = {{"1", "Redstone", "Sam"}};
        lists.partners = {{.name = "Blocky", .thumbnailurl = "http://site.test/blocky.jpg", .checked = true}};
        // Enough rows to run past the end of the screen, so some are not drawn at first.
        for (int number = 0; number < 40; ++number)
            lists.others.push_back({.name = "Channel " + QString::number(number)});
        wire().answer("blocky.jpg", somePicture());
        creator::restore("videos", "Videos", "channels", "Videos");
        start();
        openMenu();
    }

    void furnish(Group& root) override {
        // Sent to the back so that the sliding screen covers it until it moves aside.
        root.add<ChannelMenu>(*sliding, Callback<void()>{lifetime, [this] { ++reloads; }}).toBack();
        sliding->add<MenuButton>(*sliding, MenuSide::Right);
    }

    void openMenu() { tapImage("channelsbtn.png"); }

    VideoChannels& lists = *appInfo().minecrafttvchannels;
    int reloads = 0;
};

TEST_F(ChannelMenuTest, ACategoryClosesItAndReloadsOnlyWhenItIsNew) {
    EXPECT_EQ(sliding->x(), -315);
    // Start is the current section, so the menu just closes.
    tapText("Start");
    EXPECT_TRUE(sliding->isClosed());
    EXPECT_EQ(reloads, 0);

    openMenu();
    tapText("By: Sam");
    EXPECT_EQ(state().section, "1");
    EXPECT_EQ(reloads, 1);
}

TEST_F(ChannelMenuTest, AChannelTurnsBackToStartAndReloadsOnceTheScreenIsShut) {
    tapText("Redstone");
    openMenu();
    tapText("Channel 0");
    tapText("Blocky");
    EXPECT_TRUE(lists.others[0].checked);
    EXPECT_FALSE(lists.partners[0].checked);
    EXPECT_EQ(state().section, "channels");
    EXPECT_EQ(state().pop, 25);
    EXPECT_EQ(findText(stage(), "Start")->color(), kWhite);
    EXPECT_NE(findText(stage(), "Redstone")->color(), kWhite);
    // The one reload came from Redstone; the two ticks have not caused any yet.
    EXPECT_EQ(reloads, 1);

    // Lands on the strip of the screen still showing at the left, which shuts it.
    tap({20, 400});
    settle();
    EXPECT_TRUE(sliding->isClosed());
    EXPECT_EQ(reloads, 2);
}

TEST_F(ChannelMenuTest, SelectAllReachesRowsThatAreNotDrawn) {
    const auto activeLink = [](const QString& label) {
        // A link that has nothing left to do is faded, so full opacity marks an active one.
        return findShown<Text>(stage(), [&](const Text& text) { return text.text() == label && text.alpha() == 1; });
    };
    tapOn(activeLink("Select all"));
    EXPECT_TRUE(std::ranges::all_of(lists.others, &VideoChannel::checked));
    EXPECT_EQ(findText(stage(), "Channel 3")->color(), kWhite);
    EXPECT_FALSE(activeLink("Select all"));
}

TEST_F(ChannelMenuTest, APictureThatCannotBeHadGetsAStandIn) {
    EXPECT_TRUE(seesImage("youtubeavatar-Blocky.jpg"));
    EXPECT_TRUE(seesImage("missing-ytavatar.png"));
    // Channel 0 was given no thumbnail address, so no file may be left under its name.
    EXPECT_FALSE(File::temporary("youtubeavatar-Channel 0.jpg").exists());
}

}  // namespace
}  // namespace tollundra
