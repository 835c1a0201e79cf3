// The host's limits on how often a player posts. The app keeps them before it sends anything, and the server keeps
// them too; both read them from the same keys of the settings that the server hands the app.
#pragma once

#include <QJsonObject>
#include <chrono>

namespace tollundra {

struct PostingLimits {
    // Completed uploads within a time: "uploadExhaustData" {"max_amount", "within_time"}.
    int mostUploads = 4;
    std::chrono::seconds uploadWindow{1200};
    // Between two new comments; edits may come at any time: "commentExhaustTime".
    std::chrono::seconds commentWait{10};
    // The time within which kMostDownvotes downvotes may stand: "downvoteExhaustTime".
    std::chrono::seconds downvoteWindow{15};
    // The time within which kMostReports reports may be sent; 0 sets no limit: "reportExhaustTime".
    std::chrono::seconds reportWindow{0};
};

// No setting changes these.
inline constexpr int kMostDownvotes = 3;
inline constexpr int kMostReports = 3;

// What the settings leave out, or give as no count, keeps its default.
PostingLimits readPostingLimits(const QJsonObject& settings);

}  // namespace tollundra
