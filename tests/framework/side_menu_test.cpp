/*
 * Uses the side menu as a user would, inside the running chrome: opening it by icon or drag,
 * picking entries, searching and posting. The tests check the scene that opens, the state stored
 * for it, the texts and images on show and the position of the sliding screen. Server answers and
 * app events can be made to come early or late, as the menu has to show the right counts in either
 * order.
 */
#include "core/section_files.h"
#include "framework/chrome_fixture.h"
#include "platform/native/keyboard.h"

namespace tollundra {
namespace {

using testing::ElementsAre;

class SideMenuTest : public ChromeTest {
protected:
    void openMenu() { tapImage("categories.png"); }

    void startOpen() {
        start();
        openMenu();
    }

    void pull(QPointF from, QPointF to, int frames = 5) {
        pointer().press(from);
        slide(from, to, frames);
        // The finger rests before it lifts, so that the speed of the drag does not carry the
        // screen on.
        ticker.advanceFrames(8);
        pointer().release(to);
        settle();
    }
};

TEST_F(SideMenuTest, TheEdgeStripDecidesByTheLengthOfTheDrag) {
    start();
    // The cases build on each other, as each drag starts from where the last one left the screen.
    // From the left edge 30 units are too few and 31 open the menu; the same holds for closing it
    // from the right. The last drag covers just 20 units but takes 20 frames, and it closes the
    // menu too.
    const struct {
        double from;
        double to;
        int frames;
        double rest;
    } drags[] = {{5, 35, 5, 0},    {5, 36, 5, 315},  {370, 340, 5, 315},
                 {370, 339, 5, 0}, {5, 200, 5, 315}, {370, 350, 20, 0}};
    for (const auto& [from, to, frames, rest] : drags) {
        pull({from, 300}, {to, 300}, frames);
        EXPECT_EQ(sliding->x(), rest) << from << " to " << to;
        EXPECT_EQ(sees("Sections"), rest > 0);
    }
}

TEST_F(SideMenuTest, TheScreenResistsBeyondTheOpenPosition) {
    startOpen();
    pointer().press({320, 300});
    slide({320, 300}, {360, 300});
    // Of the 40 units dragged past the open position of 315 only 6 count, a share of 0.15.
    EXPECT_NEAR(sliding->x(), 321, 0.01);
}

TEST_F(SideMenuTest, EachPlaceStartsItsOwnHistory) {
    logIn();
    globals().defaultPlatform = "PC";
    start();
    // Each expected line joins the scene's name with its category, platform, section, sort and
    // pop. The default platform PC applies to Seeds and Updates, while Servers, for one, brings
    // its own.
    const std::pair<QString, QString> cases[] = {
        {"Seeds", "seedlist Seeds PC all new 30"},
        {"Servers", "servers Servers iOS all new 30"},
        {"Off topic", "seedlist Off topic All all recent 30"},
        {"Updates", "updates Updates PC updates new 30"},
        {"Videos", "videos Videos Videos channels new 40"},
        {"Statistics", "statistics Statistics Statistics 1 new 30"},
        {"Alex", "profile Profile My profile profile new 30"},
        {"Upload", "seedlist Uploads My seeds myseeds new 50"},
        {"Stream", "stream Stream Stream stream new 50"},
    };
    for (const auto& [label, expected] : cases) {
        // A previous scene is planted before every tap, so that the empty value checked below
        // shows that the entry cleared it.
        creator::insert({.prevScene = "seed"});
        openMenu();
        tapText(label);
        const SceneProperties now = state();
        const QStringList parts{scenwright::currentName(), now.category, now.platform, now.section, now.sort,
                                QString::number(now.pop)};
        EXPECT_EQ(parts.join(' '), expected);
        EXPECT_EQ(now.page, scenwright::currentName());
        EXPECT_EQ(now.prevScene, "");
        EXPECT_TRUE(sliding->isClosed());
    }
}

TEST_F(SideMenuTest, TheNextMenuKeepsTheScrollPositionAndTheSearchText) {
    // The extra games make the list long enough to scroll.
    appInfo().miniGames.resize(6);
    startOpen();
    pull({150, 400}, {150, 300});
    // The place on the screen is compared, not just the stored number, so the next menu must
    // really be built at the old scroll position.
    const QRectF before = findText(stage(), "Tools")->screenBounds();
    tapText("Updates");
    openMenu();
    EXPECT_LT(globals().menuListPos, -50);
    EXPECT_EQ(findText(stage(), "Tools")->screenBounds(), before);

    // The list is still scrolled up from before, so it is pulled down again to bring the search
    // field into reach.
    pull({150, 200}, {150, 500});
    tapText("Search user");
    typeText("notch\n");
    settle();
    EXPECT_EQ(scenwright::currentName(), "followerslist");
    EXPECT_EQ(state().searchString, "notch");
    openMenu();
    EXPECT_TRUE(sees("notch"));
    EXPECT_FALSE(sees("Search user"));
}

TEST_F(SideMenuTest, CountsAndMessagesThatArriveWhileItIsClosedShow) {
    logIn();
    start();
    creator::dispatchEvent(kUpdatePmBadgeCount, 1);
    openMenu();
    EXPECT_THAT(wire().actions(), ElementsAre("getSideMenuInfo"));
    EXPECT_TRUE(sees("12 345"));
    EXPECT_TRUE(sees("3"));
    creator::dispatchEvent(kUpdatePmBadgeCount, 1);
    // The event carries an amount to add, not a new total: another 1 turns 3 into 4.
    EXPECT_TRUE(sees("4"));

    tapImage("menu-pm.png");
    EXPECT_EQ(scenwright::currentName(), "pm-menu");
    EXPECT_EQ(state().section, "pm");
}

TEST_F(SideMenuTest, TheServersCountReplacesTheBadgeUnlessItIsNought) {
    logIn();
    for (const auto& [pms, shown] : {std::pair("2", "2"), std::pair("0", "5")}) {
        SCOPED_TRACE(pms);
        wire().answer("getSideMenuInfo", QString(R"({"pms":%1,"followers":12345,"following":8})").arg(pms).toUtf8());
        // Holding the answer back lets the badge event come first, which is the order under test.
        wire().hold("getSideMenuInfo");
        start();
        creator::dispatchEvent(kUpdatePmBadgeCount, 5);
        wire().release("getSideMenuInfo");
        settle();
        openMenu();
        EXPECT_TRUE(sees(shown));
        // 7 would be the sum of the server's 2 and the event's 5; the answer has to replace the
        // badge, not add to it.
        EXPECT_FALSE(sees("7"));
        openMenu();
        settle();
    }
}

TEST_F(SideMenuTest, ALateLogInFillsTheBlockAndAddsTheModeratorsEntries) {
    wire().answer("getReportsCount", "1");
    startOpen();
    EXPECT_TRUE(sees("Tap to log in"));
    EXPECT_FALSE(sees("Private"));
    // Without a log in the menu must not ask the server for anything.
    EXPECT_TRUE(wire().actions().isEmpty());

    logIn();
    globals().moderator = true;
    appInfo().addModeratorsSection();
    // The user and the moderator's section are in place before this event, because it is what
    // makes the open menu fill itself in.
    creator::dispatchEvent(kGotGamecenterInfo);
    settle();
    for (const char* text : {"Alex", "Upload", "12 345", "1 new report"}) EXPECT_TRUE(sees(text)) << text;
    // Comparing the top edges proves the order on the screen: the added entries belong between the
    // sections and the tools.
    const auto topOf = [](const QString& text) { return findText(stage(), text)->screenBounds().top(); };
    EXPECT_TRUE(
        std::ranges::is_sorted(std::array{topOf("Off topic"), topOf("Reports"), topOf("Moderators"), topOf("Tools")}));
}

TEST_F(SideMenuTest, PostingNeedsALogIn) {
    QStringList opened;
    hooks().openUploadWindow = {
        lifetime, [&](const QString& category, const QString& platform) { opened << category << platform; }};
    startOpen();
    tapText("Post new upload");
    EXPECT_TRUE(opened.isEmpty());
    // The offer to log in stands in the system layer, outside the stage, and has to be answered
    // before the menu can be tapped again.
    tapOn(findText(display().systemLayer(), "Log in"));

    logIn();
    tapText("Post new upload");
    EXPECT_THAT(opened, ElementsAre("Private", "All"));
    EXPECT_FALSE(sliding->isClosed());
}

TEST_F(SideMenuTest, AnOutsideAppThatIsNotInstalledOpensItsStorePage) {
    appInfo().appSections.clear();
    appInfo().otherApps = {{.label = "Maps", .scheme = "maps://", .link = "https://store.test/maps"}};
    startOpen();
    tapText("Maps");
    // Only the last address opened is compared, so an attempt at the app's own scheme before it is
    // allowed.
    EXPECT_EQ(recorded().opener.opened.back(), "https://store.test/maps");
    EXPECT_FALSE(sees("Mini games"));
    EXPECT_FALSE(sliding->isClosed());
}

TEST_F(SideMenuTest, AnIconReplacesItsPlaceholderWhenItArrives) {
    startOpen();
    const File icon = sectionIconFile("Off topic");
    EXPECT_FALSE(seesImage(icon.name()));
    // The picture is written before the event is sent, since the event only names the file that
    // the menu then has to show.
    icon.write(somePicture());
    creator::dispatchEvent(gotImage(icon));
    EXPECT_TRUE(seesImage("iconsSections2-offtopic.png"));
}

TEST_F(SideMenuTest, PullingDownGrowsTheLogoWhileTheSearchStaysPut) {
    startOpen();
    const QRectF search = findText(stage(), "Search user")->screenBounds();
    pointer().press({150, 300});
    slide({150, 300}, {150, 500});
    EXPECT_TRUE(seesImage("menu-logo.png"));
    // The search field is measured at rest, during the pull and after it, and may not move at any
    // of the three.
    EXPECT_EQ(findText(stage(), "Search user")->screenBounds(), search);
    pointer().release({150, 500});
    settle();
    EXPECT_FALSE(seesImage("menu-logo.png"));
    EXPECT_EQ(findText(stage(), "Search user")->screenBounds(), search);
}

TEST_F(SideMenuTest, TheHintTakesTheFirstTouchAndIsRemembered) {
    // An empty list of seen hints makes the hint appear.
    appdata().tutorials.clear();
    startOpen();
    tapText("Updates");
    // Still one build: the tap went to the hint, not to the entry under it.
    EXPECT_EQ(builds, 1);
    EXPECT_FALSE(seesImage("tutorialSearchUser.png"));
    // The list is read back from the saved data, so a hint marked as seen only in memory would
    // fail here.
    EXPECT_TRUE(creator::readAppData().value_or(AppData()).tutorials.contains("tutorialSearchUser"));
}

}  // namespace
}  // namespace tollundra
