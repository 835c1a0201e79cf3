// A user in one of the community's rankings.
#pragma once

#include "framework/lists/row_highlight.h"
#include "media/statistics/api.h"

namespace tollundra::media {

// Keeps its own copy of the user, so it doesn't depend on the page it came from.
class RankingRow : public TableRow {
public:
    // RankingList also measures its paging reach in this height: 30 rows make 1200.
    static constexpr double kHeight = 40;

    RankingRow(Ranking::Kind kind, RankedUser user, Callback<void(const UserSummary&)> onOpen);

private:
    void render(RowView& view) override;
    void onEvent(RowEvent event) override;

    void drawOnline(RowView& view) const;
    void drawRanked(RowView& view) const;
    void drawUser(RowView& view, double avatarLeft, double nameLeft, int nameLimit) const;

    Ranking::Kind kind_;
    RankedUser user_;
    Callback<void(const UserSummary&)> onOpen_;
    // A press leads straight to another screen, hence a highlight with a linger time.
    RowHighlight highlight_{{.background = gray(217), .linger = 150ms}};
};

}  // namespace tollundra::media
