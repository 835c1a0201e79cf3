// The navigation level of the upload page when it is opened for one upload, outside any list.
#pragma once

#include "core/navigation.h"
#include "framework/screen_names.h"

namespace tollundra {

inline constexpr int kCommentsPerPage = 30;

// Shows the first record of `page`, and marks the page to be popped on the way back.
inline SceneValues singleUploadLevel(const std::shared_ptr<PageTable>& page) {
    page->removePageTable = true;
    return {.listPos = 0,
            .page = screens::kSeed,
            .pageTable = page,
            .pop = kCommentsPerPage,
            .script = "getSeeds",
            .start = 0,
            .which = 0};
}

}  // namespace tollundra
