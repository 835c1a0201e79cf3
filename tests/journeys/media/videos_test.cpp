/*
 * Tests the video list, which merges the feeds of several channels and can be sorted, searched and
 * narrowed to a channel or category. The fixture stores generated videos on the server before
 * launching, and titles from alpha begin with "Tour" and those from beta with "Build", so a title
 * tells its channel. titles() reads what the screen holds now, while titlesToTheEnd() scrolls and
 * collects. Several tests hold replies back to see what the list does in between.
 */
#include <QRegularExpression>

#include "framework/scenwright.h"
#include "framework/screen_names.h"
#include "journeys/support/journey.h"
#include "support/test_videos.h"

namespace tollundra {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

class VideosJourney : public Journey {
protected:
    // Alpha's and Beta's videos take turns, half an hour apart.
    void openWith(int alphas, int betas) {
        QJsonArray videos = makeVideos(community, "alpha", "Tour", alphas);
        for (const QJsonValue video : makeVideos(community, "beta", "Build", betas, 30min)) videos.append(video);
        open(videos);
    }

    void open(const QJsonArray& videos) {
        setVideos(community, videos);
        phone.launch();
        phone.chooseFromMenu("Videos");
    }

    // Keeps out the other texts, such as channel names and view counts; the order is the screen's
    // own.
    QStringList titles() const { return phone.texts().filter(QRegularExpression("^(Tour|Build) ")); }

    // Every title that passes by on the way to the list's end.
    QSet<QString> titlesToTheEnd() {
        QSet<QString> seen;
        // Stops when a drag leaves the titles unchanged. If no title is shown at the start, it
        // ends at once with an empty set and without scrolling.
        for (QStringList last; last != titles(); phone.drag({200, 600}, {200, 150})) {
            last = titles();
            for (const QString& title : last) seen.insert(title);
        }
        return seen;
    }
};

TEST_F(VideosJourney, ChannelsAreMergedSortedAndSearched) {
    openWith(3, 2);
    EXPECT_THAT(titles(), ElementsAre("Tour 1", "Build 1", "Tour 2", "Build 2", "Tour 3"));
    EXPECT_TRUE(phone.seesImage("ytvidthumbnail-alpha1.jpg"));

    phone.tap("Views");
    EXPECT_EQ(titles().first(), "Tour 3");
    phone.tap("Channels");
    EXPECT_THAT(titles(), ElementsAre("Tour 1", "Tour 2", "Tour 3", "Build 1", "Build 2"));
    // Once under each of the two videos and once as the channel's header.
    EXPECT_EQ(phone.texts().count("Beta"), 3);

    phone.tapImage("search-magnifyer.png");
    // Matches inside a word: "ld 2" is part of "Build 2".
    phone.type("ld 2\n");
    EXPECT_THAT(titles(), ElementsAre("Build 2"));
}

TEST_F(VideosJourney, ComingBackAsksForNothingAndPagingMissesNoVideo) {
    openWith(60, 30);
    phone.scrollTo("Tour 9");
    const QPointF place = phone.pointOf("Tour 9");
    phone.tap("Tour 9");
    ASSERT_EQ(phone.screen(), screens::kSeed);
    wire().clear();
    phone.tapImage("back.png");
    EXPECT_EQ(phone.pointOf("Tour 9"), place);
    // Going back must use the list already loaded, since the log was cleared while the video was
    // open.
    EXPECT_THAT(wire().requests("feeds/api/uploads"), IsEmpty());

    const QSet<QString> seen = titlesToTheEnd();
    // The scrolling starts from Tour 9, so lower numbers may already have passed. Alpha has twice
    // as many videos and must go on after beta runs out at 30.
    for (int number = 9; number <= 60; ++number) EXPECT_THAT(seen, Contains(QString("Tour %1").arg(number)));
    for (int number = 9; number <= 30; ++number) EXPECT_THAT(seen, Contains(QString("Build %1").arg(number)));
}

TEST_F(VideosJourney, AVideoIsNewUntilItHasBeenOpened) {
    openWith(1, 0);
    EXPECT_TRUE(phone.seesImage("newbanner.png"));
    phone.tap("Tour 1");
    phone.tapImage("back.png");
    EXPECT_TRUE(phone.sees("Tour 1"));
    EXPECT_FALSE(phone.seesImage("newbanner.png"));
}

TEST_F(VideosJourney, TheLastVideoComesClearOfTheBanner) {
    phone.replace([](PhoneSetup& setup) { setup.edition = Edition::Lite; });
    openWith(12, 0);
    // Called for its scrolling alone; the titles it returns are not needed.
    titlesToTheEnd();
    EXPECT_TRUE(phone.sees("12 views"));
}

TEST_F(VideosJourney, UnratedVideosAreLeftOutWithoutShiftingTheNextPage) {
    QJsonArray videos = makeVideos(community, "alpha", "Tour", 30);
    QJsonObject unrated = videos[0].toObject();
    // Without this field the video counts as unrated, and 29 of the 30 remain.
    unrated.remove("raters");
    videos[0] = unrated;
    open(videos);
    const QSet<QString> seen = titlesToTheEnd();
    EXPECT_THAT(seen, SizeIs(29));
    EXPECT_FALSE(seen.contains("Tour 1"));
    // The start index has to count the entries the server sent, including the one left out.
    // Counting just those shown would give 26 and fetch a video twice.
    EXPECT_TRUE(wire().last("uploads/alpha").url.contains("start-index=27&"));
}

TEST_F(VideosJourney, TheChannelMenuNarrowsTheListToAChannelOrACategory) {
    openWith(2, 1);
    phone.tapImage("channelsbtn.png");
    phone.tap("Beta");
    // A tap beside the menu closes it, and the list then follows the chosen channel.
    phone.tapAt({20, 400});
    EXPECT_THAT(titles(), ElementsAre("Build 1"));

    phone.tapImage("channelsbtn.png");
    phone.tap("Tours");
    EXPECT_THAT(titles(), SizeIs(3));
    phone.tapImage("search-magnifyer.png");
    phone.type("nothing\n");
    EXPECT_TRUE(phone.sees("No videos available"));
    // The search inside a category finds nothing, yet its term must not have been sent to the
    // server.
    EXPECT_FALSE(wire().last("categories/1").url.contains("&q="));
}

TEST_F(VideosJourney, ClosingTheChannelMenuStartsTheListAgainOnTheSameScreen) {
    openWith(30, 1);
    phone.tap("Channels");
    phone.scrollTo("Tour 20");
    phone.drag({200, 300}, {200, 400});
    // The reference does not keep the screen alive: it turns false once the group is gone, which
    // is how the end of the test tells a rebuilt screen from a reused one.
    const Ref<Group> screen = Scenwright::current().currentScreen();
    wire().clear();
    wire().hold("feeds/api/uploads");
    phone.tapImage("channelsbtn.png");
    phone.tap("Beta");
    phone.tapAt({20, 400});
    // While the reply is held, the old titles must already be gone, or a slow feed would leave the
    // wrong channel on display.
    EXPECT_TRUE(phone.sees("Fetching videos"));
    EXPECT_THAT(titles(), IsEmpty());

    wire().release("feeds/api/uploads");
    phone.settle();
    EXPECT_THAT(titles(), ElementsAre("Build 1"));
    // One video gives two: its own line and the header.
    EXPECT_EQ(phone.texts().count("Beta"), 2) << "the channel's header comes again";
    EXPECT_THAT(wire().requests("feeds/api/uploads"), SizeIs(1));
    EXPECT_THAT(wire().actions(), Not(Contains("getSideMenuInfo")));
    EXPECT_EQ(Scenwright::current().currentScreen(), screen.get());

    phone.tap("New");
    EXPECT_FALSE(screen) << "the sort bar builds the screen anew";
    EXPECT_THAT(titles(), ElementsAre("Build 1"));
}

// The old fetch answers last, after the new list has its first page.
TEST_F(VideosJourney, AChannelChangeDuringAFetchIgnoresItsReplies) {
    // Held before the launch, so alpha's first page is still out when the channel changes.
    wire().hold("uploads/alpha");
    openWith(40, 40);
    phone.tapImage("channelsbtn.png");
    phone.tap("Beta");
    phone.tapAt({20, 400});
    // The new list asks from its beginning and not from where the merged one had got to.
    EXPECT_TRUE(wire().last("uploads/beta").url.contains("start-index=1&"));
    wire().release("uploads/alpha");
    phone.settle();
    const QSet<QString> shown = titlesToTheEnd();
    // The count matters for the next check too, which an empty set would pass.
    EXPECT_THAT(shown, SizeIs(40));
    EXPECT_TRUE(std::ranges::all_of(shown, [](const QString& title) { return title.startsWith("Build "); }));
}

TEST_F(VideosJourney, AFailedFeedOrThumbnailLeavesTheRest) {
    wire().fail("uploads/alpha");
    // One broken picture must cost no more than its own thumbnail, and the failed channel above
    // must not take beta's videos with it.
    wire().fail("vi/beta1");
    openWith(2, 2);
    EXPECT_EQ(phone.alert().title, "Oops!");
    phone.tap("Ok");
    EXPECT_THAT(titles(), ElementsAre("Build 1", "Build 2"));
    EXPECT_TRUE(phone.seesImage("missingthumbnail.png"));
}

}  // namespace
}  // namespace tollundra
