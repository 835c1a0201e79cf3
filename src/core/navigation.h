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

// In alphabetical order, which designated initializers must follow.
template <template <class> class Slot>
struct NavigationKeys {
    Slot<QString> category;  // A section's name, or the label of a page that is no section.
    Slot<std::shared_ptr<VideoChannels>> channels;
    Slot<QString> extraSortOptions;  // The upload-date filter.
    Slot<QString> fetchAvtr;         // These four describe the user whom the screen is about.
    Slot<QString> fetchBios;
    Slot<QString> fetchNick;
    Slot<QString> fetchUdid;
    Slot<bool> isSearchActive;
    Slot<double> listPos;
    Slot<double> menuPos;  // The scroll position of the platform bar.
    Slot<int> nr;
    Slot<QString> page;  // The screen that owns the level.
    Slot<QString> pageLabel;
    Slot<std::shared_ptr<PageTable>> pageTable;
    Slot<QString> platform;
    Slot<std::shared_ptr<PmSession>> pmsession;
    Slot<int> pop;            // The page size.
    Slot<QString> prevScene;  // Where the back button leads. A top level has none.
    Slot<QString> script;     // The server action that filled `pageTable`.
    Slot<QString> searchString;
    Slot<QString> section;  // A list's section or a screen's mode; a tab or video category by its number, from "1".
    Slot<QString> sort;
    Slot<int> start;  // The paging offset. For videos, where every feed begins: 0 when no position is to be sent.
    Slot<int> taps;   // The depth.
    Slot<QString> version;
    Slot<Which> which;
    Slot<QString> worldType;
};

// Names the members of NavigationKeys, in the same order.
enum class Key {
    Category,
    Channels,
    ExtraSortOptions,
    FetchAvtr,
    FetchBios,
    FetchNick,
    FetchUdid,
    IsSearchActive,
    ListPos,
    MenuPos,
    Nr,
    Page,
    PageLabel,
    PageTable,
    Platform,
    Pmsession,
    Pop,
    PrevScene,
    Script,
    SearchString,
    Section,
    Sort,
    Start,
    Taps,
    Version,
    Which,
    WorldType,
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
