/*
 * Feeds one table with one ranking and keeps every record shown, so that the list can be rebuilt
 * later without asking the server. Both remembered pages and fresh replies pass through take(),
 * which adds rows and records together.
 */
#include "media/statistics/ranking_list.h"

#include "media/statistics/ranking_row.h"

namespace tollundra::media {
namespace {

QString loadingText(Ranking::Kind kind) {
    if (kind == Ranking::Kind::Online) return "Fetching online users";
    return kind == Ranking::Kind::MostFollowed ? "Fetching top 25 users" : "Fetching highscores";
}

Paging pagingOf(Ranking::Kind kind) {
    return {.reach = [] { return 30 * RankingRow::kHeight; }, .laterPop = std::nullopt, .loading = {loadingText(kind)}};
}

}  // namespace

// The base class is built first, so ranking.kind is read before ranking is moved into its member.
RankingList::RankingList(const Mortal& visit, TableView& table, Ranking ranking, const RankingState& state,
                         RankingListeners listeners)
    : Pager(visit, table, {{.listPos = state.listPos, .pop = state.pop, .start = 0}}, pagingOf(ranking.kind)),
      ranking_(std::move(ranking)),
      listeners_(std::move(listeners)),
      loaded_(state.loaded) {}

void RankingList::load() {
    if (std::exchange(isRequested_, true)) return;
    // The remembered records are moved out because take() adds them to loaded_ again. Left in
    // place, they would be doubled, and the loop would grow the very list it walks.
    const std::optional<RankingPage> cached = std::exchange(loaded_, std::nullopt);
    cached ? take(*cached) : fetch();
}

RankingState RankingList::state() const {
    const SceneValues place = placeToReturnTo();
    return {place.listPos.value_or(0), place.pop.value_or(0), loaded_};
}

void RankingList::request(PageRange range) {
    api::getRanking(*this, ranking_, range, [this](const RankingPage& page) { take(page); });
}

void RankingList::take(const RankingPage& page) {
    RankingPage& loaded = loaded_ ? *loaded_ : loaded_.emplace();
    loaded.loadMore = page.loadMore;
    {
        const TableView::Batch batch(table());
        beginPage();
        for (const auto& user : page.records) {
            loaded.records.push_back(user);
            table().insertRow<RankingRow>(ranking_.kind, *user, listeners_.onOpen);
        }
        // What counts as empty is the whole list so far, not this page.
        endPage(page.loadMore, loaded.records.empty());
    }
    // The batch has ended by now, so the listener, which may load another list, runs after this
    // table is complete.
    listeners_.onPage();
}

}  // namespace tollundra::media
