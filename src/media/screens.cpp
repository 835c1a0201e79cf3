#include "media/screens.h"

#include "framework/scenwright.h"
#include "framework/screen_names.h"
#include "media/news/news_screen.h"
#include "media/news/older/older_news_screen.h"
#include "media/tweets/tweets_screen.h"
#include "media/updates/updates_screen.h"

namespace tollundra::media {

void registerScreens(Scenwright& scenwright) {
    scenwright.registerScreen<NewsScreen>(screens::kNews);
    scenwright.registerScreen<OlderNewsScreen>(screens::kNews2);
    scenwright.registerScreen<TweetsScreen>(screens::kTweets);
    scenwright.registerScreen<UpdatesScreen>(screens::kUpdates);
}

}  // namespace tollundra::media
