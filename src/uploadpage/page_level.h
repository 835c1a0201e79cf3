// The upload page's level of the navigation state.
#pragma once

#include "core/navigation.h"
#include "framework/screen/single_upload.h"

namespace tollundra::uploadpage {

// What the way back pops besides `prevScene`.
std::vector<Key> pageLevelKeys(bool removePageTable);

// Lifts the page's own paging off for as long as it exists, so that the list's can be read and updated.
class ListLevel {
public:
    ListLevel();
    ListLevel(const ListLevel&) = delete;
    ListLevel& operator=(const ListLevel&) = delete;
    ~ListLevel();

private:
    SceneProperties page_ = creator::getSceneProperties();
};

}  // namespace tollundra::uploadpage
