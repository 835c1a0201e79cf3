/*
 * Walks through the news, the tweets and the updates in a single launch of the app and takes a
 * shot at each stop, so a step that taps or scrolls needs the screen reached before it.
 */
#include "screens/gallery.h"

namespace tollundra {
namespace {

using NewsScreens = Gallery;

TEST_F(NewsScreens, NewsTweetsAndUpdates) {
    phone.launch();
    phone.chooseFromMenu("News");
    shoot("news");
    phone.scrollTo("Share a link");
    shoot("news-archive");
    phone.tap("Read more");
    shoot("news-article");

    phone.jumpTo(screens::kNews);
    phone.tapPart("The latest tweets");
    shoot("tweets");

    phone.jumpTo(screens::kNews2);
    shoot("news-older");

    phone.chooseFromMenu("Updates");
    shoot("updates");
    phone.tapImage("snapshots-subscribe.png");
    phone.drag({100, 450}, {100, 120});
    shoot("updates-scrolled");
}

}  // namespace
}  // namespace tollundra
