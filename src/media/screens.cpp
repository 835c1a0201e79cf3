/*
 * Ties the screen classes of this area to the names that navigation uses, in one pass over the
 * Scenwright it is given. Nothing is built here: the class travels as a template argument and the
 * name as a value.
 */
#include "media/screens.h"

#include "framework/scenwright.h"
#include "framework/screen_names.h"
#include "media/commands/commands_screen.h"
#include "media/game/guess_screen.h"
#include "media/help/help_screen.h"
#include "media/more/about_screen.h"
#include "media/more/more_screen.h"
#include "media/more/web_page_screens.h"
#include "media/news/news_screen.h"
#include "media/news/older/older_news_screen.h"
#include "media/partner/partner_screen.h"
#include "media/statistics/highscores_screen.h"
#include "media/statistics/statistics_screen.h"
#include "media/tweets/tweets_screen.h"
#include "media/updates/updates_screen.h"
#include "media/videos/videos_screen.h"

namespace tollundra::media {

// A class and its constant need not look alike: OlderNewsScreen goes under kNews2 and
// PartnerScreen under kQuorrel. HighscoresScreen and StatisticsScreen also hand their own constant
// to FramedScreen, so a changed name has to change in both places.
void registerScreens(Scenwright& scenwright) {
    scenwright.registerScreen<CommandsScreen>(screens::kCommands);
    scenwright.registerScreen<HelpScreen>(screens::kHelp);
    scenwright.registerScreen<InfoScreen>(screens::kInfo);
    scenwright.registerScreen<MoreScreen>(screens::kMore);
    scenwright.registerScreen<AboutScreen>(screens::kAbout);
    scenwright.registerScreen<FacebookPageScreen>(screens::kFacebookPage);
    scenwright.registerScreen<TwitterPageScreen>(screens::kTwitterPage);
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
