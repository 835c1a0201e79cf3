// One tab of the statistics: a ranking that grows page by page.
#pragma once

#include "media/statistics/api.h"

namespace tollundra::media {

// What a tab needs to come back as it was.
struct RankingState {
    double listPos = 0;
    int pop = 100;
    std::optional<RankingPage> loaded;  // Everything so far; empty before the first page.
};

struct RankingListeners {
    Callback<void()> onPage;
    Callback<void(const UserSummary&)> onOpen;
};

class RankingList final : public Pager {
public:
    RankingList(const Mortal& visit, TableView& table, Ranking ranking, const RankingState& state,
                RankingListeners listeners);

    // Shows the pages it had before, or asks for the first. Only the first call does anything.
    void load();
    RankingState state() const;

private:
    void request(PageRange range) override;
    void take(const RankingPage& page);

    Ranking ranking_;
    RankingListeners listeners_;
    std::optional<RankingPage> loaded_;
    bool isRequested_ = false;
};

}  // namespace tollundra::media
