/*
 * Reads and changes the stacks of navigation values that Core holds, one for each key. Every
 * operation walks all keys through forEachKey(), and the visitor decides what happens to each
 * stack. In the values passed in, an empty optional means that the key's stack is left alone.
 */
#include "core/navigation.h"

#include "core/core.h"

namespace tollundra::creator {
namespace {

// Calls `visit` with every key, its stack and its slot in `keys`.
template <class Keys, class Visit>
void forEachKey(Keys& keys, Visit visit) {
    auto& stacks = Core::current().scenePropertyStacks;
// The stacks differ in type, so each visitor is a generic lambda, instantiated for each type.
#define TOLLUNDRA_VISIT_KEY(name, member, Type) visit(Key::name, stacks.member, keys.member);
    TOLLUNDRA_NAVIGATION_KEYS(TOLLUNDRA_VISIT_KEY)
#undef TOLLUNDRA_VISIT_KEY
}

// Built from the current appInfo() and globals() on each call. Keys left out here, such as
// `prevScene` and `pageTable`, have no default, and their stacks can stay empty.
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
    // The braces zero the numbers and flags, which is what an empty stack then reads as.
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
    // A key that is listed twice is popped twice.
    for (const Key removed : keys) {
        forEachKey(refills, [removed](Key key, auto& stack, const auto& refill) {
            if (key != removed) return;
            if (!stack.empty()) stack.pop_back();
            // Popping `page` from "seedlist", "seed" leaves "seedlist". Popping again empties the
            // stack, and the default "seedlist" goes back in.
            if (stack.empty() && refill) stack.push_back(*refill);
        });
    }
}

void restore(const QString& page, const std::optional<QString>& platform, const std::optional<QString>& section,
             const std::optional<QString>& category) {
    Core::current().scenePropertyStacks = {};
    // The defaults go in first, so that update() replaces only those given and leaves the others
    // standing. Every stack ends up at most one deep.
    insert(defaults());
    update({.category = category, .page = page, .platform = platform, .section = section});
    globals().menuSearchLabel.clear();
    globals().menuListPos = 0;
}

void dropCachedPage() {
    // A page that another level left has a different `taps` and stays on its stack.
    if (getSceneProperties().cachedPage()) remove({Key::PageTable});
}

}  // namespace tollundra::creator
