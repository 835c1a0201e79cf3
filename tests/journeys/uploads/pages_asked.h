// How a list has paged so far.
#pragma once

#include "journeys/support/journey.h"

namespace tollundra::uploads {

// The `start` and `pop` of every page asked for.
inline std::vector<std::pair<int, int>> pagesAsked(const QString& action = "getSeeds") {
    std::vector<std::pair<int, int>> pages;
    for (const SeenRequest& request : wire().requests(action)) {
        pages.emplace_back(request.params["start"].toInt(), request.params["pop"].toInt());
    }
    return pages;
}

}  // namespace tollundra::uploads
