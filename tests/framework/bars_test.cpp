/*
 * Drives the bars around a list, and the banner, as a user would: by tapping what is on screen and
 * then reading the scene's state. A choice that changes something writes to the state and builds
 * the screen again, so the number of builds tells a reload from a tap that did nothing. The list
 * tests start from a state that is already scrolled, searched and paged, which makes it visible
 * what a reload resets and what it keeps. The banner tests script the server's replies and count
 * the requests that follow.
 */
#include "framework/bars/banner.h"
#include "framework/bars/platform_tabs.h"
#include "framework/bars/sub_menu.h"
#include "framework/chrome_fixture.h"
#include "framework/toolbar.h"
#include "framework/widgets/table_view.h"
#include "platform/native/keyboard.h"

namespace tollundra {
namespace {

class ListBarsTest : public ChromeTest {
protected:
    ListBarsTest() {
        appInfo().worldTypes["Seeds"]["iOS"] = {{.type = "Infinite"}, {.type = "Old"}};
        creator::update({.listPos = -400, .searchString = "village", .start = 60});
    }

    // Runs again for each screen built, so the list reference follows the newest one and changes
    // to the choices must be made before the start. The list is added first because the sub menu
    // needs it.
    void furnish(Group&) override {
        list = sliding->add<TableView>(TableViewOptions{.top = 64, .topPadding = kTopPadding});
        auto& toolbar = sliding->add<Toolbar>("Seeds");
        toolbar.contents().add<SubMenu>(toolbar, SubMenuOptions{choices, list.get()});
        sliding->add<PlatformTabs>(PlatformTabsOptions{.extraSortOptions = "today"});
    }

    static void cachePage(int taps) {
        const auto page = std::make_shared<PageTable>();
        page->taps = taps;
        creator::insert({.pageTable = page});
    }

    QStringList choices{"New", "Ratings", "Favorited"};
    Ref<TableView> list;
};

TEST_F(ListBarsTest, ASortReloadsFromTheTopAndDropsOnlyTheLevelsOwnPage) {
    // Two pages on two levels; the sort may drop the newer one, with 0 taps, but not the older.
    cachePage(5);
    cachePage(0);
    start();
    tapText("New");
    // New is the current sort already, so tapping it reloads nothing.
    EXPECT_EQ(builds, 1);

    tapText("Ratings");
    tapText("Favorited");
    EXPECT_EQ(builds, 3);
    const SceneProperties now = state();
    // The start goes from 60 back to 0 and the position from -400 to 32, where the list rests,
    // while the search text stays.
    EXPECT_EQ(std::tie(now.sort, now.start, now.pop, now.listPos, now.searchString),
              std::tuple("favorited", 0, 30, 32, "village"));
    ASSERT_TRUE(now.pageTable);
    EXPECT_EQ(now.pageTable->taps, 5);
}

TEST_F(ListBarsTest, VideosArePagedFromOne) {
    creator::restore("videos", "Videos", "channels", "Videos");
    start();
    tapText("...");
    // Opening the extra options pushes the list down by their height.
    EXPECT_EQ(list->getContentPosition(), 32 + 70);
    tapText("Today");
    EXPECT_EQ(std::pair(state().start, state().pop), std::pair(1, 25));
}

TEST_F(ListBarsTest, TheRefinedSearchKeepsItsOtherFiltersAndClearsOnlyTheWorldType) {
    start();
    const std::pair<QString, QString> steps[] = {{"Old", "Old/All/anytime"},
                                                 {"0.8", "Old/0.8/anytime"},
                                                 {"This week", "Old/0.8/this week"},
                                                 {"Old", "/0.8/this week"},
                                                 {"0.8", "/0.8/this week"}};
    for (const auto& [option, filters] : steps) {
        tapText("...");
        EXPECT_EQ(list->getContentPosition(), 32 + 90);
        tapText(option);
        EXPECT_EQ(state().worldType + '/' + state().version + '/' + state().extraSortOptions, filters);
    }
    // One build for the start and one for each of the first four steps; the fifth left the filters
    // as they were.
    EXPECT_EQ(builds, 5);
    // With no reload after the last step the options are still open, so this tap closes them and
    // the list moves back up.
    tapText("...");
    EXPECT_EQ(list->getContentPosition(), 32);
}

TEST_F(ListBarsTest, DraggingAnOptionOrATabChoosesNothing) {
    start();
    tapText("...");
    for (const char* label : {"Old", "PC"}) {
        const QPointF point = findText(stage(), label)->screenBounds().center();
        // Eight points are enough to make it a drag instead of a tap.
        drag(point, point + QPointF(-8, 0));
        settle();
    }
    EXPECT_EQ(builds, 1);
}

TEST_F(ListBarsTest, ASubmittedSearchComesBackOpenAndClosesWithoutReloading) {
    creator::update({.searchString = ""});
    start();
    tapImage("search-magnifyer.png");
    // The newline submits the search, which reloads the screen with the field open.
    typeText("island\n");
    settle();
    EXPECT_EQ(state().searchString, "island");
    EXPECT_TRUE(sees("island"));

    tapImage("search-cross.png");
    EXPECT_FALSE(sees("island"));
    // The start and the search make two, so closing the field added none.
    EXPECT_EQ(builds, 2);
}

TEST_F(ListBarsTest, WithoutChoicesTheFieldIsAlone) {
    choices.clear();
    start();
    EXPECT_TRUE(sees("village"));
    EXPECT_FALSE(sees("..."));
    EXPECT_FALSE(seesImage("search-cross.png"));
}

TEST_F(ListBarsTest, AnotherPlatformClearsTheFilters) {
    creator::update({.isSearchActive = true, .version = "0.8", .worldType = "Old"});
    start();
    // PE is the label of the current platform, iOS, so nothing reloads.
    tapText("PE");
    EXPECT_EQ(builds, 1);

    tapText("Console ..");
    const SceneProperties now = state();
    EXPECT_EQ(
        std::tie(now.platform, now.version, now.worldType, now.searchString, now.extraSortOptions, now.isSearchActive),
        std::tuple("Console edition", "All", "", "", "today", false));
}

class BannerTest : public ChromeTest {
protected:
    BannerTest() { wire().answer("banners/imgs/", somePicture()); }

    void furnish(Group& root) override { root.add<Banner>(At::bottomLeft(0, screenHeight())); }
};

TEST_F(BannerTest, AFixedImageIsFetchedOnceAndATapOpensItsLink) {
    wire().answer("check_banner_images", R"({"constant":true,"link":"https://ads.test/"})");
    wire().answer("tapped_ad", "");
    start();
    tapImage("banner-constant.png");
    EXPECT_THAT(recorded().opener.opened, testing::ElementsAre("https://ads.test/"));
    EXPECT_EQ(wire().requests("tapped_ad").size(), 1U);

    start();
    EXPECT_TRUE(seesImage("banner-constant.png"));
    // Counts over both starts, so the second screen used the file that was already stored.
    EXPECT_EQ(wire().requests("constant.png").size(), 1U);
}

TEST_F(BannerTest, AReplyThatIsNoObjectShowsNothingMoreAndNoAlert) {
    for (const QByteArray& reply : {QByteArray("[1]"), QByteArray(R"({"count":1,"img1":)")}) {
        wire().answer("check_banner_images", reply);
        start();
        EXPECT_TRUE(nativeAlerts().empty()) << reply.toStdString();
        EXPECT_THAT(wire().requests("banners/imgs/"), testing::IsEmpty());
    }
}

TEST_F(BannerTest, RotationOutlastsAFailedDownloadButNotTheScreen) {
    wire().answer("check_banner_images", R"({"count":1,"img1":"sale","link1":"https://ads.test/"})");
    // Narrower than the fixture's answer for banner images, so just this picture fails.
    wire().fail("sale.png?time=", 404);
    start();
    EXPECT_FALSE(seesImage("banner-sale.png"));

    wire().restore("sale.png?time=");
    // Long enough for the rotation to come round and try the download again.
    ticker.advance(14s);
    settle();
    EXPECT_TRUE(seesImage("banner-sale.png"));

    // Without the stored file another turn would have to download it, so a timer that outlived the
    // screen would show up as a third request.
    File::temporary("banner-sale.png").remove();
    creator::dispatchEvent(kClearLocalTimersAndListeners);
    ticker.advance(30s);
    EXPECT_EQ(wire().requests("sale.png").size(), 2U);
}

}  // namespace
}  // namespace tollundra
