/*
 * Exercises the navigation history, which keeps a stack of values for each key instead of whole
 * scenes. restore() starts a fresh history, insert() pushes the keys it is given, update() changes
 * top values and remove() pops the named keys; getSceneProperties() joins the tops into one view.
 * A key whose stack is empty shows its default. The last tests check each key by itself and the
 * page that a level may keep.
 */
#include "core/navigation.h"

#include "core/app_info.h"
#include "core/records/pm_session.h"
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
    // Changes the new level only; had it reached the one below, the -400 would be lost.
    update({.listPos = -10});
    EXPECT_EQ(getSceneProperties().which, Which(Upotd()));

    // pageLabel is not popped because insert gave none, so Stream was on top all along.
    remove({Key::ListPos, Key::Page, Key::PrevScene, Key::Which, Key::WorldType});

    const SceneProperties top = getSceneProperties();
    EXPECT_EQ(QStringList({top.page, top.pageLabel, top.prevScene, top.worldType}),
              QStringList({"stream", "Stream", "", ""}));
    EXPECT_EQ(top.listPos, -400);
    EXPECT_EQ(top.which, Which(0));
}

TEST_F(Navigation, AnEmptiedStackGetsTheDefaultOfThatMoment) {
    restore("news", "News", "news", "News");
    // Set after restore, so Console can only come from a default that is looked up late.
    globals().defaultPlatform = "Console";

    remove({Key::Category, Key::Page, Key::Platform, Key::Section, Key::PrevScene});

    const SceneProperties top = getSceneProperties();
    EXPECT_EQ(QStringList({top.category, top.page, top.platform, top.section, top.prevScene}),
              QStringList({"Seeds", "seedlist", "Console", "all", ""}));
}

// A value for the key at `index` that neither a default nor any other key holds.
template <class T>
T valueFor(int index) {
    if constexpr (std::is_same_v<T, QString>) {
        return QString("value %1").arg(index);
    } else if constexpr (std::is_same_v<T, bool>) {
        // A flag has just one value to set it apart from its default, so a bool key that defaults
        // to true would fail the test below.
        return true;
    } else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, Which>) {
        return T(1000 + index);
    } else if constexpr (std::is_same_v<T, double>) {
        return 1000.5 + index;
    } else {
        // Shared pointers compare by address, so a new object equals the value of no other key.
        return std::make_shared<typename T::element_type>();
    }
}

// Hides the type of one key, so that keys of different types fit in one list. give puts the key's
// value into a level for insert, and isOnTop looks for that same value in the joined view.
struct KeyCase {
    const char* name;
    Key key;
    std::function<void(SceneValues&)> give;
    std::function<bool(const SceneProperties&)> isOnTop;
};

template <class T>
KeyCase keyCase(const char* name, Key key, std::optional<T> SceneValues::*slot, T SceneProperties::*top) {
    // Made once and copied into both functions. A second call would create another object for a
    // pointer key, and the two would never compare equal.
    const T value = valueFor<T>(static_cast<int>(key));
    return {name, key, [=](SceneValues& level) { level.*slot = value; },
            [=](const SceneProperties& tops) { return tops.*top == value; }};
}

// Every key there is, so that a new one is tested too.
std::vector<KeyCase> everyKey() {
    return {
#define TOLLUNDRA_KEY_CASE(name, member, Type) \
    keyCase<Type>(#name, Key::name, &SceneValues::member, &SceneProperties::member),
        TOLLUNDRA_NAVIGATION_KEYS(TOLLUNDRA_KEY_CASE)
#undef TOLLUNDRA_KEY_CASE
    };
}

// Pushes a value of its own for every key, then pops them one at a time: each key must reach its own stack.
TEST_F(Navigation, EachKeyPopsItsOwnStack) {
    restore("seedlist");
    const std::vector<KeyCase> keys = everyKey();
    SceneValues level;
    for (const KeyCase& key : keys) key.give(level);
    insert(level);
    for (size_t popped = 0; popped < keys.size(); ++popped) {
        remove({keys[popped].key});
        for (size_t index = 0; index < keys.size(); ++index) {
            // After key 2 is popped, keys 0 to 2 must have lost their values and the later ones
            // must still show theirs. A pop that hits a later key's stack fails twice: one key
            // keeps its value and the other loses it too soon.
            EXPECT_EQ(keys[index].isOnTop(getSceneProperties()), index > popped)
                << keys[index].name << " after popping " << keys[popped].name;
        }
    }
}

TEST_F(Navigation, OnlyTheLevelThatLeftAPageReplaysOrDropsIt) {
    const auto page = std::make_shared<RecordPage<int>>();
    page->taps = 0;
    update({.pageTable = page, .taps = 1});
    // The page carries taps 0 and the level 1, so it is neither replayed nor dropped here. pageAs
    // still returns it, whatever the taps.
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
