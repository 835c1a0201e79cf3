// Decides when an upload in the stream has been viewed: when its row has stayed on the screen for a moment.
#pragma once

#include "framework/widgets/table_row.h"

namespace tollundra::uploads {

class DwellWatch : public Lifetime {
public:
    explicit DwellWatch(const TableRow& row) : row_(row) {}

    // Runs at most once in two minutes.
    void setOnViewed(Callback<void()> onViewed) { onViewed_ = std::move(onViewed); }

    // For every movement of the list. Starts the wait if the row is in sight and none is running.
    void start();

private:
    bool isInSight() const;
    void finish();

    const TableRow& row_;
    Callback<void()> onViewed_;
    Handle timer_;
    qint64 viewedAt_ = 0;  // Unix seconds
};

}  // namespace tollundra::uploads
