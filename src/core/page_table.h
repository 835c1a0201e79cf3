// What a list has loaded. It is handed to the screen that the list opens, and replayed on the way back.
#pragma once

#include <memory>
#include <vector>

namespace tollundra {

// Each list derives its own page, with whatever else it needs to come back as it was: the positions of its tabs, how
// far it has read each of its feeds.
struct PageTable {
    virtual ~PageTable() = default;

    int taps = -1;  // The depth of the level that may replay the page; none may until this is set.
    bool loadMore = false;
    bool removePageTable = false;  // The screen that was opened pops the page on its way back.
};

// The records are shared, so that a change made on another screen shows in the replayed list.
template <class Record>
struct RecordPage : PageTable {
    std::vector<std::shared_ptr<Record>> records;

    void append(std::vector<Record> more) {
        for (Record& record : more) records.push_back(std::make_shared<Record>(std::move(record)));
    }
};

}  // namespace tollundra
