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

template <class T>
struct KeyOf {
    Key key;
    std::optional<T> SceneValues::*value;
    T SceneProperties::*top;
};

// Pushes a value of its own for every key, then pops them one at a time: each key must reach its own stack.
template <class T>
void expectEachKeyPopsItsOwnStack(std::initializer_list<KeyOf<T>> keys, const auto& valueFor) {
    SceneValues level;
    int index = 0;
    for (const KeyOf<T>& key : keys) level.*key.value = valueFor(index++);
    insert(level);
    int popped = 0;
    for (const KeyOf<T>& key : keys) {
        remove({key.key});
        index = 0;
        for (const KeyOf<T>& other : keys) {
            EXPECT_EQ(getSceneProperties().*other.top == valueFor(index), index > popped) << index << " " << popped;
            ++index;
        }
        ++popped;
    }
}

TEST_F(Navigation, EachKeyPopsItsOwnStack) {
    restore("seedlist");
    expectEachKeyPopsItsOwnStack<QString>(
        {{Key::Category, &SceneValues::category, &SceneProperties::category},
         {Key::ExtraSortOptions, &SceneValues::extraSortOptions, &SceneProperties::extraSortOptions},
         {Key::FetchAvtr, &SceneValues::fetchAvtr, &SceneProperties::fetchAvtr},
         {Key::FetchBios, &SceneValues::fetchBios, &SceneProperties::fetchBios},
         {Key::FetchNick, &SceneValues::fetchNick, &SceneProperties::fetchNick},
         {Key::FetchUdid, &SceneValues::fetchUdid, &SceneProperties::fetchUdid},
         {Key::Page, &SceneValues::page, &SceneProperties::page},
         {Key::PageLabel, &SceneValues::pageLabel, &SceneProperties::pageLabel},
         {Key::Platform, &SceneValues::platform, &SceneProperties::platform},
         {Key::PrevScene, &SceneValues::prevScene, &SceneProperties::prevScene},
         {Key::Script, &SceneValues::script, &SceneProperties::script},
         {Key::SearchString, &SceneValues::searchString, &SceneProperties::searchString},
         {Key::Section, &SceneValues::section, &SceneProperties::section},
         {Key::Sort, &SceneValues::sort, &SceneProperties::sort},
         {Key::Version, &SceneValues::version, &SceneProperties::version},
         {Key::WorldType, &SceneValues::worldType, &SceneProperties::worldType}},
        [](int index) { return QString("value %1").arg(index); });
    expectEachKeyPopsItsOwnStack<int>({{Key::Nr, &SceneValues::nr, &SceneProperties::nr},
                                       {Key::Pop, &SceneValues::pop, &SceneProperties::pop},
                                       {Key::Start, &SceneValues::start, &SceneProperties::start},
                                       {Key::Taps, &SceneValues::taps, &SceneProperties::taps}},
                                      [](int index) { return 1000 + index; });
    expectEachKeyPopsItsOwnStack<double>({{Key::ListPos, &SceneValues::listPos, &SceneProperties::listPos},
                                          {Key::MenuPos, &SceneValues::menuPos, &SceneProperties::menuPos}},
                                         [](int index) { return 1000.5 + index; });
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
