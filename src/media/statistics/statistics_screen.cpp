/*
 * Builds one RankingList per ranking over the tables of a SwipeTabs, and restores them when the
 * user comes back from a profile. Entering loads the tab in sight; each page that arrives then
 * loads the next tab, round in a ring that ends because load() acts only once. Tab number,
 * ranking, table and state share one index throughout.
 */
#include "media/statistics/statistics_screen.h"

#include "core/app_info.h"
#include "framework/people/profile_link.h"

namespace tollundra::media {
namespace {

struct StatisticsPage : PageTable {
    std::vector<RankingState> tabs;
};

// The order fixes the tab numbers, and with them the meaning of a stored section. Games without a
// highscore get no tab.
std::vector<Ranking> allRankings() {
    std::vector<Ranking> rankings{{Ranking::Kind::Online, "Who is online"},
                                  {Ranking::Kind::MostFollowed, "25 most followed"}};
    for (const MiniGame& game : appInfo().miniGames) {
        if (game.highscore) rankings.push_back({Ranking::Kind::MiniGame, game.label, game.gameid});
    }
    return rankings;
}

}  // namespace

StatisticsScreen::StatisticsScreen()
    : FramedScreen(screens::kStatistics,
                   {.title = "Statistics", .toolbar = {.line = true}, .button = FrameButton::Menu, .masked = true}) {
    const std::vector<Ranking> rankings = allRankings();
    const int count = static_cast<int>(rankings.size());
    QStringList labels;
    for (const Ranking& ranking : rankings) labels << ranking.label;
    // Sections count from 1 and tabs from 0. With five tabs, "3" opens tab 2, "99" opens tab 4,
    // and an empty or unreadable section becomes 0 and so opens tab 0.
    tabs_ = contentLayer().add<SwipeTabs>(kBelowToolbar, labels, std::clamp(entry().section.toInt(), 1, count) - 1,
                                          Callback<void(int)>(visit(), [this](int tab) { lists_[tab]->load(); }));

    const auto cached = entry().cachedPage<StatisticsPage>();
    std::vector<RankingState> states = cached ? cached->tabs : std::vector<RankingState>();
    // Tabs without a remembered state get the default one and will fetch their first page.
    states.resize(count);
    for (int tab = 0; tab < count; ++tab) {
        // Each tab loads the next, so all are ready by the time the user swipes there.
        RankingListeners listeners{.onPage = {visit(), [this, next = (tab + 1) % count] { lists_[next]->load(); }},
                                   .onOpen = {visit(), [this](const UserSummary& user) { openProfile(user); }}};
        lists_.push_back(std::make_unique<RankingList>(visit(), tabs_->table(tab), rankings[tab], states[tab],
                                                       std::move(listeners)));
    }
}

void StatisticsScreen::entered() { lists_[tabs_->current()]->load(); }

void StatisticsScreen::openProfile(const UserSummary& user) {
    const auto page = std::make_shared<StatisticsPage>();
    page->taps = entry().taps;
    // The snapshot must be stored in the current entry before going deeper, as the constructor
    // reads it from there. The section is written from 1 again.
    for (const auto& list : lists_) page->tabs.push_back(list->state());
    creator::update({.pageTable = page, .section = QString::number(tabs_->current() + 1)});
    goDeeper(screens::kProfile, profileKeys(user));
}

}  // namespace tollundra::media
