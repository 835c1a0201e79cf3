#include "core/navigation.h"

#include "support/core_fixture.h"

namespace tollundra {
namespace {

using namespace creator;
using Navigation = CoreTest;

TEST_F(Navigation, RestoreStartsAFreshHistoryFromTheCurrentDefaults) {
    insert({.pageLabel = "Old", .prevScene = "profile", .sort = "views", .taps = 3});
    globals().menuSearchLabel = "steve";
    globals().menuListPos = -80;
    globals().defaultPlatform = "PC";
    appInfo().defaultSection = "featured";

    restore("servers");

    const SceneProperties top = getSceneProperties();
    EXPECT_EQ(QStringList({top.page, top.category, top.platform, top.section, top.sort, top.version, top.script,
                           top.extraSortOptions, top.prevScene, top.pageLabel}),
              QStringList({"servers", "Seeds", "PC", "featured", "new", "All", "getSeeds", "anytime", "", ""}));
    EXPECT_EQ(std::tuple(top.taps, top.start, top.pop, top.listPos), std::tuple(0, 0, 30, 32.0));
    EXPECT_EQ(top.channels, appInfo().minecrafttvchannels);
    EXPECT_EQ(globals().menuSearchLabel, "");
    EXPECT_EQ(globals().menuListPos, 0);
}

TEST_F(Navigation, ComingBackUncoversTheLevelBelow) {
    restore("stream", "Stream", "stream", "Stream");
    update({.listPos = -400, .pageLabel = "Stream"});
    insert({.listPos = 0, .page = "seed", .prevScene = "stream", .which = Upotd(), .worldType = "Flat"});
    update({.listPos = -10});
    EXPECT_EQ(getSceneProperties().which, Which(Upotd()));

    remove({Key::ListPos, Key::Page, Key::PrevScene, Key::Which, Key::WorldType});

    const SceneProperties top = getSceneProperties();
    EXPECT_EQ(QStringList({top.page, top.pageLabel, top.prevScene, top.worldType}),
              QStringList({"stream", "Stream", "", ""}));
    EXPECT_EQ(top.listPos, -400);
    EXPECT_EQ(top.which, Which(0));
}

TEST_F(Navigation, AnEmptiedStackGetsTheDefaultOfThatMoment) {
    restore("news", "News", "news", "News");
    globals().defaultPlatform = "Console";

    remove({Key::Category, Key::Page, Key::Platform, Key::Section, Key::PrevScene});

    const SceneProperties top = getSceneProperties();
    EXPECT_EQ(QStringList({top.category, top.page, top.platform, top.section, top.prevScene}),
              QStringList({"Seeds", "seedlist", "Console", "all", ""}));
}

TEST_F(Navigation, OnlyTheLevelThatLeftAPageReplaysOrDropsIt) {
    const auto page = std::make_shared<RecordPage<int>>();
    page->taps = 0;
    update({.pageTable = page, .taps = 1});
    EXPECT_EQ(getSceneProperties().cachedPage(), nullptr);
    dropCachedPage();
    EXPECT_EQ(getSceneProperties().pageAs<RecordPage<int>>(), page);

    update({.taps = 0});
    EXPECT_EQ(getSceneProperties().cachedPage<RecordPage<int>>(), page);
    EXPECT_EQ(getSceneProperties().cachedPage<RecordPage<QString>>(), nullptr);
    dropCachedPage();
    EXPECT_EQ(getSceneProperties().pageTable, nullptr);
}

}  // namespace
}  // namespace tollundra
