/*
 * Lists the navigation keys of the page's level, and takes two of them off for the lifetime of a
 * `ListLevel`.
 */
#include "uploadpage/page_level.h"

namespace tollundra::uploadpage {

std::vector<Key> pageLevelKeys(bool removePageTable) {
    using enum Key;
    std::vector<Key> keys{ListPos, Page, Pop, Script, Start, Which};
    if (removePageTable) keys.push_back(PageTable);
    return keys;
}

// `page_` is initialised before this body runs, so it has saved both values for the destructor to
// put back.
ListLevel::ListLevel() { creator::remove({Key::Pop, Key::Start}); }

ListLevel::~ListLevel() { creator::insert({.pop = page_.pop, .start = page_.start}); }

}  // namespace tollundra::uploadpage
