#include "core/navigation.h"

#include <tuple>

#include "core/core.h"

namespace tollundra::creator {
namespace {

constexpr size_t kKeyCount = static_cast<size_t>(Key::WorldType) + 1;

template <class Keys>
auto slotsOf(Keys& keys) {
    auto& [category, channels, extraSortOptions, fetchAvtr, fetchBios, fetchNick, fetchUdid, isSearchActive, listPos,
           menuPos, nr, page, pageLabel, pageTable, platform, pmsession, pop, prevScene, script, searchString, section,
           sort, start, taps, version, which, worldType] = keys;
    return std::tie(category, channels, extraSortOptions, fetchAvtr, fetchBios, fetchNick, fetchUdid, isSearchActive,
                    listPos, menuPos, nr, page, pageLabel, pageTable, platform, pmsession, pop, prevScene, script,
                    searchString, section, sort, start, taps, version, which, worldType);
}

// Calls `visit` with every key, its stack and its slot in `keys`.
template <class Keys, class Visit>
void forEachKey(Keys& keys, Visit visit) {
    const auto stacks = slotsOf(Core::current().scenePropertyStacks);
    const auto slots = slotsOf(keys);
    static_assert(std::tuple_size_v<decltype(slots)> == kKeyCount);
    [&]<size_t... Index>(std::index_sequence<Index...>) {
        (visit(static_cast<Key>(Index), std::get<Index>(stacks), std::get<Index>(slots)), ...);
    }
    (std::make_index_sequence<kKeyCount>());
}

SceneValues defaults() {
    return {.category = "Seeds",
            .channels = appInfo().minecrafttvchannels,
            .extraSortOptions = "anytime",
            .isSearchActive = false,
            .listPos = kTopPadding,
            .menuPos = 0,
            .nr = 1,
            .page = "seedlist",
            .platform = globals().defaultPlatform,
            .pop = 30,
            .script = "getSeeds",
            .searchString = "",
            .section = appInfo().defaultSection,
            .sort = "new",
            .start = 0,
            .taps = 0,
            .version = "All",
            .worldType = ""};
}

}  // namespace

SceneProperties getSceneProperties() {
    SceneProperties tops{};
    forEachKey(tops, [](Key, const auto& stack, auto& top) {
        if (!stack.empty()) top = stack.back();
    });
    return tops;
}

void insert(const SceneValues& values) {
    forEachKey(values, [](Key, auto& stack, const auto& value) {
        if (value) stack.push_back(*value);
    });
}

void update(const SceneValues& values) {
    forEachKey(values, [](Key, auto& stack, const auto& value) {
        if (!value) return;
        if (!stack.empty()) stack.pop_back();
        stack.push_back(*value);
    });
}

void remove(std::initializer_list<Key> keys) {
    const SceneValues refills = defaults();
    for (const Key removed : keys) {
        forEachKey(refills, [removed](Key key, auto& stack, const auto& refill) {
            if (key != removed) return;
            if (!stack.empty()) stack.pop_back();
            if (stack.empty() && refill) stack.push_back(*refill);
        });
    }
}

void restore(const QString& page, const std::optional<QString>& platform, const std::optional<QString>& section,
             const std::optional<QString>& category) {
    Core::current().scenePropertyStacks = {};
    insert(defaults());
    update({.category = category, .page = page, .platform = platform, .section = section});
    globals().menuSearchLabel.clear();
    globals().menuListPos = 0;
}

void dropCachedPage() {
    if (getSceneProperties().cachedPage()) remove({Key::PageTable});
}

}  // namespace tollundra::creator
