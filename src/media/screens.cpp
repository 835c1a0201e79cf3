#include "media/screens.h"

#include "framework/scenwright.h"
#include "framework/screen_names.h"
#include "media/game/guess_screen.h"
#include "media/news/news_screen.h"
#include "media/news/older/older_news_screen.h"
#include "media/partner/partner_screen.h"
#include "media/statistics/highscores_screen.h"
#include "media/statistics/statistics_screen.h"
#include "media/tweets/tweets_screen.h"
#include "media/updates/updates_screen.h"
#include "media/videos/videos_screen.h"

namespace tollundra::media {

void registerScreens(Scenwright& scenwright) {
    scenwright.registerScreen<NewsScreen>(screens::kNews);
    scenwright.registerScreen<OlderNewsScreen>(screens::kNews2);
    scenwright.registerScreen<TweetsScreen>(screens::kTweets);
    scenwright.registerScreen<UpdatesScreen>(screens::kUpdates);
    scenwright.registerScreen<VideosScreen>(screens::kVideos);
    scenwright.registerScreen<PartnerScreen>(screens::kQuorrel);
    scenwright.registerScreen<StatisticsScreen>(screens::kStatistics);
    scenwright.registerScreen<HighscoresScreen>(screens::kHighscores);
    scenwright.registerScreen<GuessScreen>(screens::kGuessTheBestSeed);
}

}  // namespace tollundra::media
