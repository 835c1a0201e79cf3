/*
 * Drives the news, updates and tweets screens, and the older news screen, against a simulated
 * server. The write helpers store feed contents on that server, open() launches the phone and goes
 * in through the menu, and shownPage() tells which article is open. Where a test needs an odd,
 * late or failed reply, it steers the wire instead, and it often counts requests to show that
 * paging or polling has stopped. Clearing the wire's log sets such a count back to nothing, so its
 * place among the steps matters.
 */
#include "core/globals.h"
#include "journeys/support/journey.h"
#include "platform/device/device_facts.h"
#include "platform/native/web_view.h"
#include "support/find_shown.h"

namespace tollundra {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::SizeIs;

class NewsJourney : public Journey {
protected:
    // "Item 1" is the newest.
    void writeNews(int count) {
        QJsonArray news;
        for (int i = 1; i <= count; ++i) {
            news.append(QJsonObject{{"id", i},
                                    {"header", QString("Item %1").arg(i)},
                                    {"date", "2015-03-05"},
                                    {"text", "One\r\n\r\nTwo"},
                                    {"img", i == 1},
                                    {"article", "More"}});
        }
        community.setHostFile("news", news);
    }

    // "Tweet <count>" is the newest.
    void writeTweets(int count) {
        QJsonArray tweets;
        // Numbers rise with age reversed against writeNews(): the last tweet appended has the
        // highest id and counts as the newest.
        for (int i = 1; i <= count; ++i) {
            tweets.append(QJsonObject{
                {"id", QString::number(i)}, {"name", "Ann"}, {"handle", "ann"}, {"text", QString("Tweet %1").arg(i)}});
        }
        community.setHostFile("tweets", tweets);
    }

    void open(const QString& menuEntry) {
        phone.launch();
        phone.chooseFromMenu(menuEntry);
    }

    static QString shownPage() {
        const auto* view = findShown<WebView>(stage(), [](const WebView&) { return true; });
        // With no page open this is a null string, which Qt treats as equal to "", so tests can
        // compare it with an empty literal.
        return view ? view->address() : QString();
    }
};

TEST_F(NewsJourney, ReadsAnArticlePagesAndSearches) {
    writeNews(35);
    open("News");
    EXPECT_TRUE(phone.sees("Most recent") && phone.sees("5 March 2015") && phone.sees("Two"));
    EXPECT_TRUE(phone.seesImage("snapshots-noimage.jpg"));

    phone.tap("Read more");
    EXPECT_EQ(shownPage(), community.site() + "news/1");
    phone.tapImage("back.png");
    EXPECT_EQ(shownPage(), "");

    phone.scrollTo("News archive");
    phone.scrollTo("Item 35");
    // One request for the first page and one more on the way down to item 35.
    EXPECT_THAT(wire().requests("getNews"), SizeIs(2));

    phone.jumpTo(screens::kNews);
    phone.tap("Search..");
    phone.type("ITEM 34\n");
    EXPECT_TRUE(phone.sees("Item 34"));
    // The archive heading belongs to the items below the first, and this search leaves a single
    // one.
    EXPECT_FALSE(phone.sees("News archive"));
}

TEST_F(NewsJourney, APageThatFailsOrIsTheLastAsksForNoMore) {
    // The flags are words instead of booleans: "yes" must not count as a promise of another page.
    // The empty link leaves out the "Read more" row.
    wire().answer("getNews", R"({"loadMore": "yes", "news": [{"id": 7, "img": "no", "header": "Solo",
        "platform": "Elsewhere", "link": "", "date": "today", "text": "a\r\n\r\nb"}]})");
    open("News");
    EXPECT_TRUE(phone.sees("Most recent") && phone.sees("Solo") && phone.sees("a") && phone.sees("b"));
    EXPECT_FALSE(phone.sees("Read more") || phone.sees("Elsewhere") || phone.sees("News archive"));
    phone.drag({200, 500}, {200, 300});
    EXPECT_THAT(wire().requests("getNews"), SizeIs(1));

    wire().fail("getNews");
    wire().fail("getMojangTweets");
    wire().fail("checkNewsSubscription");
    phone.chooseFromMenu("News");
    EXPECT_EQ(phone.alert().title, "Oops!");
    phone.tap("Ok");
    phone.drag({200, 500}, {200, 300});
    EXPECT_TRUE(phone.sees("Fetching news") && phone.seesImage("snapshots-subscribe-empty.png"));
    // One request from the first visit and one that failed; dragging the failed page must not send
    // a third.
    EXPECT_THAT(wire().requests("getNews"), SizeIs(2));
    phone.tapPart("The latest tweets");
    EXPECT_EQ(phone.screen(), screens::kTweets);
}

TEST_F(NewsJourney, TheCardSubscribesThisDeviceAndCounts) {
    open("News");
    phone.tapImage("snapshots-subscribe.png");
    EXPECT_TRUE(phone.sees("1 users subscribed to news"));

    phone.chooseFromMenu("Updates");
    // The count is kept for each feed, so the subscription to news just made does not show up
    // here.
    EXPECT_TRUE(phone.sees("0 users subscribed to Updates"));

    // The count arrives as text and above a thousand, which tests both the conversion and the
    // grouping: 1209600 less this device is shown as 1,209,599.
    wire().answer("checkNewsSubscription", R"({"state": "Subscribed", "subAmount": "1209600"})");
    phone.chooseFromMenu("News");
    phone.tapImage("snapshots-subscribed.png");
    EXPECT_TRUE(phone.sees("1,209,599 users subscribed to news"));

    globals().pushtoken.clear();
    // Forgets the earlier subscription requests, so that the check below sees just what the tap
    // without a push token sends.
    wire().clear();
    phone.tapImage("snapshots-subscribe.png");
    EXPECT_EQ(phone.alert().title, "Push notifications");
    EXPECT_THAT(wire().requests("news_subscribe"), SizeIs(0));
}

TEST_F(NewsJourney, TheTeaserSpringsBackAndLeadsToATimelineThatGrowsAtBothEnds) {
    writeTweets(45);
    open("News");
    const QPointF resting = phone.pointOf("Tweet 45");
    phone.drag({200, 400}, {200, 550});
    // Pulling the page down past its top must not leave it displaced.
    EXPECT_EQ(phone.pointOf("Tweet 45"), resting);

    phone.tap("Tweet 45");
    writeTweets(47);
    // Long enough for the open timeline to ask again by itself; the two tweets written meanwhile
    // must then stand above number 45, newest first.
    phone.wait(6s);
    phone.settle();
    EXPECT_LT(phone.pointOf("Tweet 47").y(), phone.pointOf("Tweet 46").y());
    EXPECT_LT(phone.pointOf("Tweet 46").y(), phone.pointOf("Tweet 45").y());

    phone.tap("Tweet 46");
    EXPECT_EQ(shownPage(), community.site() + "twitter/#!/ann/status/46");
    // The article's page and the timeline under it may both have a back button, so the one beside
    // the author's handle is named.
    phone.tapImageNear("back.png", "ann");
    phone.scrollTo("Tweet 1");
    // Pulls the list down a little, so that the bar with the back button is there to tap.
    phone.drag({200, 300}, {200, 500});

    phone.tapImage("back.png");
    EXPECT_EQ(phone.screen(), screens::kNews);
    EXPECT_EQ(wire().last("getNews").params["pop"], 30);
    wire().clear();
    // Longer than the wait that brought new tweets above, so silence here means that leaving the
    // timeline ended its polling.
    phone.wait(7s);
    EXPECT_THAT(wire().requests("getMojangTweets"), SizeIs(0));
}

TEST_F(NewsJourney, APhotoTakesItsLinkOutOfTheTextUnlessItHasNoSize) {
    phone.launch();
    wire().answer("getMojangTweets", R"({"tweets": [
        {"id_str": "1000", "text": "A t.co/a bt.co/a", "entities": {"media": [
            {"type": "photo", "url": "t.co/a", "id_str": "1", "sizes": {"medium": {"w": 2, "h": 1}}}]}},
        {"id_str": "999", "text": "B t.co/b", "entities": {"media": [
            {"type": "photo", "url": "t.co/b", "id_str": "2", "sizes": {"medium": {"w": 0, "h": 1}}}]}},
        {"id_str": "9999x", "text": "C"}]})");
    phone.jumpTo(screens::kTweets);
    // The photo's link goes from both places, even where it is glued to the b, and is shown by
    // itself in place of the image that could not be fetched. A photo of width 0 is ignored, so B
    // keeps its link.
    EXPECT_TRUE(phone.sees("A b") && phone.sees("t.co/a") && phone.sees("Failed to fetch image"));
    EXPECT_TRUE(phone.sees("B t.co/b"));
    phone.wait(6s);
    // As text, "999" would sort after "1000", and "9999x" is no number at all; the newest id has
    // to be 1000.
    EXPECT_EQ(wire().last("getMojangTweets").params["lastTweetID"], "1000");

    // The teaser needs no size for the photo behind the newest tweet.
    wire().answer("getMojangTweets", QString(R"({"tweets": [{"id_str": "5", "text": "D t.co/d", "entities": {"media": [
        {"type": "photo", "url": "t.co/d", "id_str": "4", "media_url_https": "%1photo-4.jpg"}]}}]})")
                                         .arg(community.site())
                                         .toUtf8());
    phone.jumpTo(screens::kNews);
    // The picture's request is the evidence that the teaser took the photo up.
    EXPECT_THAT(wire().requests("photo-4.jpg"), SizeIs(1));
}

TEST_F(NewsJourney, ATabSwitchDropsTheReplyToTheTabBefore) {
    community.setHostFile(
        "updates", QJsonArray{QJsonObject{{"id", 1}, {"platform", "PC"}, {"version", "Beta Build"}},
                              QJsonObject{{"id", 2}, {"platform", "Console"}, {"version", "TU9"}, {"article", "x"}}});
    open("Updates");
    // Both entries belong to other platforms than the tab that opens first.
    EXPECT_TRUE(phone.sees("No updates available yet"));

    // Holds back both tabs' replies, so that the Console one arrives when PC is already chosen and
    // must not be drawn there.
    wire().hold("getUpdates");
    phone.tapImage("updates-Console.png");
    phone.tapImage("updates-PC.png");
    EXPECT_TRUE(phone.sees("Fetching updates"));
    wire().release("getUpdates");
    phone.settle();
    EXPECT_TRUE(phone.sees("Beta Build") && phone.sees("No post") && phone.seesImage("updates-PC-pressed.png"));
    EXPECT_FALSE(phone.sees("TU9") || phone.sees("Version history"));
    // The picture's name comes from the version: "Beta Build" in small letters without its space.
    EXPECT_THAT(wire().requests("snapshots/betabuild.jpg?t="), SizeIs(1));

    phone.tapImage("updates-Console.png");
    phone.tap("Read more");
    EXPECT_EQ(shownPage(), community.site() + "updates/2");
}

TEST_F(NewsJourney, VersionHistoryStandsOnceUnderTheFirstVersionWhicheverPageTheOthersComeOn) {
    QJsonArray updates;
    for (int i = 1; i <= 31; ++i) {
        updates.append(QJsonObject{{"id", i}, {"platform", "PE"}, {"version", QString("V%1").arg(i)}});
    }
    community.setHostFile("updates", updates);
    phone.launch();
    // A first page with a single version has nothing to put under the history heading, even though
    // more is to come.
    wire().answer("getUpdates", R"({"updates": [{"id": 0, "version": "First", "link": ""}], "loadMore": true})");
    phone.chooseFromMenu("Updates");
    EXPECT_TRUE(phone.sees("Most recent") && phone.sees("First") && phone.sees("No post"));
    EXPECT_FALSE(phone.sees("Version history") || phone.sees("Read more"));

    wire().restore("getUpdates");
    phone.scrollTo("V31");
    // The faked page carried one entry, yet the last request must start at 30.
    EXPECT_EQ(wire().last("getUpdates").params["start"], 30);
    // The heading has to appear with the first older version, though that one comes on a later
    // page, and must not be repeated.
    EXPECT_EQ(phone.texts().count("Version history"), 1);
    EXPECT_LT(phone.pointOf("Version history").y(), phone.pointOf("V31").y());
}

TEST_F(NewsJourney, TheOlderScreenLoadsEachPageOnceHoweverOftenItIsTapped) {
    writeNews(12);
    phone.launch();
    phone.jumpTo(screens::kNews2);
    EXPECT_TRUE(phone.sees("05") && phone.sees("March") && phone.sees("0 users subscribed to Tollundra news."));

    phone.scrollTo("Load more news");
    wire().hold("getNews");
    phone.tap("Load more news");
    // The same row under its new label while the reply is held; tapping it must not ask for the
    // page again.
    phone.tap("Fetching news");
    wire().release("getNews");
    phone.settle();
    phone.scrollTo("Item 12");
    EXPECT_THAT(wire().requests("getNews"), SizeIs(2));
    EXPECT_FALSE(phone.sees("Load more news"));
}

TEST_F(NewsJourney, TheSubscriptionButtonFollowsTheServersWord) {
    phone.launch();
    // Takes the token away and keeps it for later, so the first tap runs into the push notice.
    const QString token = std::exchange(globals().pushtoken, {});
    phone.jumpTo(screens::kNews2);
    phone.tapImage("subscribe.png");
    phone.tap("Later");

    globals().pushtoken = token;
    // Subscribes this device behind the screen's back. The button still offers to subscribe, but
    // the server switches the subscription off, and the alert must report what the server did.
    community.call("news_subscribe", {{"pushtoken", token}}, {.identifier = deviceFacts().identifier});
    phone.tapImage("subscribe.png");
    EXPECT_EQ(phone.alert().title, "Unfollowed");
    phone.tap("Ok");
    phone.tapImage("subscribe.png");
    EXPECT_EQ(phone.alert().title, "Followed!");
    phone.tap("Ok");

    wire().fail("news_subscribe");
    phone.tapImage("unsubscribe.png");
    phone.tap("Ok");
    // A failed request leaves the button as it was, still offering to unsubscribe.
    EXPECT_TRUE(phone.seesImage("unsubscribe.png"));
}

TEST_F(NewsJourney, TheSubscriptionButtonTakesOnlyTheWordSubscribedAndWantsALogIn) {
    phone.launch();
    // In small letters this is not the word the screen waits for, so the button must still offer
    // to subscribe.
    wire().answer("check_news_subscription", "subscribed");
    wire().answer("news_subscribe", "Done");
    phone.jumpTo(screens::kNews2);
    phone.tapImage("subscribe.png");
    // A reply that is neither of the known words leaves the button in its empty state, without an
    // alert.
    EXPECT_TRUE(phone.seesImage("emptySubscribe.png"));
    EXPECT_EQ(phone.alert().title, "");

    signOut();
    phone.launch();
    phone.tap("OK");
    phone.jumpTo(screens::kNews2);
    phone.tapImage("subscribe.png");
    EXPECT_THAT(phone.alert().buttons, Contains("Log in"));
    phone.tap("Nevermind");
    EXPECT_TRUE(phone.seesImage("subscribe.png"));
    EXPECT_THAT(wire().requests("news_subscribe"), IsEmpty());
}

}  // namespace
}  // namespace tollundra
