// The community's rankings: who is online, who is followed most, and who leads each mini game.
#pragma once

#include "framework/screen/framed_screen.h"
#include "media/statistics/ranking_list.h"
#include "media/statistics/swipe_tabs.h"

namespace tollundra::media {

class StatisticsScreen : public FramedScreen {
public:
    StatisticsScreen();

private:
    void entered() override;

    void openProfile(const UserSummary& user);

    Ref<SwipeTabs> tabs_;
    std::vector<std::unique_ptr<RankingList>> lists_;
};

}  // namespace tollundra::media
