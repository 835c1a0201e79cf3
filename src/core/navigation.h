// How screens pass parameters: one stack for each key. Going deeper pushes values, coming back pops them, and a
// screen builds itself from the tops.
//
//     creator::insert({.page = "seed", .prevScene = "seedlist"});
//     creator::remove({Key::Page, Key::PrevScene});
#pragma once

#include <QString>
#include <initializer_list>
#include <optional>
#include <variant>

#include "core/page_table.h"

namespace tollundra {

struct PmSession;
struct VideoChannels;

// The record of `pageTable` that is opened: its index, counted from 0, or the page's What's hot upload.
struct Upotd {
    bool operator==(const Upotd&) const = default;
};
using Which = std::variant<int, Upotd>;

// Every key: its name in Key, its member in NavigationKeys, and its type. In alphabetical order, which designated
// initializers must follow. The one list makes both, so that a key always names its own member.
#define TOLLUNDRA_NAVIGATION_KEYS(KEY)                                                                            \
    KEY(Category, category, QString) /* A section's name, or the label of a page that is no section. */           \
    KEY(Channels, channels, std::shared_ptr<VideoChannels>)                                                       \
    KEY(ExtraSortOptions, extraSortOptions, QString) /* The upload-date filter. */                                \
    KEY(FetchAvtr, fetchAvtr, QString)               /* These four describe the user whom the screen is about. */ \
    KEY(FetchBios, fetchBios, QString)                                                                            \
    KEY(FetchNick, fetchNick, QString)                                                                            \
    KEY(FetchUdid, fetchUdid, QString)                                                                            \
    KEY(IsSearchActive, isSearchActive, bool)                                                                     \
    KEY(ListPos, listPos, double)                                                                                 \
    KEY(MenuPos, menuPos, double) /* The scroll position of the platform bar. */                                  \
    KEY(Nr, nr, int)                                                                                              \
    KEY(Page, page, QString) /* The screen that owns the level. */                                                \
    KEY(PageLabel, pageLabel, QString)                                                                            \
    KEY(PageTable, pageTable, std::shared_ptr<PageTable>)                                                         \
    KEY(Platform, platform, QString)                                                                              \
    KEY(Pmsession, pmsession, std::shared_ptr<PmSession>)                                                         \
    KEY(Pop, pop, int)                 /* The page size. */                                                       \
    KEY(PrevScene, prevScene, QString) /* Where the back button leads. A top level has none. */                   \
    KEY(Script, script, QString)       /* The server action that filled `pageTable`. */                           \
    KEY(SearchString, searchString, QString)                                                                      \
    KEY(Section, section, QString) /* A list's section, a screen's mode, or a tab or video category from "1". */  \
    KEY(Sort, sort, QString)                                                                                      \
    KEY(Start, start, int) /* The paging offset; for videos, where every feed begins, 0 sending none. */          \
    KEY(Taps, taps, int)   /* The depth. */                                                                       \
    KEY(Version, version, QString)                                                                                \
    KEY(Which, which, Which)                                                                                      \
    KEY(WorldType, worldType, QString)

template <template <class> class Slot>
struct NavigationKeys {
#define TOLLUNDRA_NAVIGATION_SLOT(name, member, Type) Slot<Type> member;
    TOLLUNDRA_NAVIGATION_KEYS(TOLLUNDRA_NAVIGATION_SLOT)
#undef TOLLUNDRA_NAVIGATION_SLOT
};

enum class Key {
#define TOLLUNDRA_NAVIGATION_KEY(name, member, Type) name,
    TOLLUNDRA_NAVIGATION_KEYS(TOLLUNDRA_NAVIGATION_KEY)
#undef TOLLUNDRA_NAVIGATION_KEY
};

template <class T>
using Top = T;
template <class T>
using Stack = std::vector<T>;

// The top of every stack. An empty stack reads as an empty text or a null pointer.
struct SceneProperties : NavigationKeys<Top> {
    // The page on top, whichever level made it; null when it is of another type.
    template <class Page>
    std::shared_ptr<Page> pageAs() const {
        return std::dynamic_pointer_cast<Page>(pageTable);
    }

    // The page that this level left for its own return, or null.
    template <class Page = PageTable>
    std::shared_ptr<Page> cachedPage() const {
        return pageTable && pageTable->taps == taps ? pageAs<Page>() : nullptr;
    }
};

using SceneValues = NavigationKeys<std::optional>;

// The room at the top of a list for its sort and search bar, and so the `listPos` of a list that is not scrolled.
inline constexpr double kTopPadding = 32;

namespace creator {

SceneProperties getSceneProperties();

void insert(const SceneValues& values);
// Replaces the tops. An empty stack gets its first entry.
void update(const SceneValues& values);
// Pops each key. A stack that this empties gets its default back, if it has one.
void remove(std::initializer_list<Key> keys);

// Starts a new history with `page` as its top level. What is left out takes its default.
void restore(const QString& page, const std::optional<QString>& platform = {},
             const std::optional<QString>& section = {}, const std::optional<QString>& category = {});

// Pops `pageTable` if the current level left it, so that the list asks the server again.
void dropCachedPage();

}  // namespace creator
}  // namespace tollundra
