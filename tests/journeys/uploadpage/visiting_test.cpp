#include "core/navigation.h"
#include "core/records/video_record.h"
#include "framework/screen_names.h"
#include "journeys/support/sight.h"
#include "journeys/uploadpage/page_journey.h"
#include "platform/input/pointer.h"
#include "platform/native/web_view.h"
#include "protocol/constants.h"
#include "server/storage/context.h"
#include "support/game_stand_in.h"
#include "uploads/seen_list.h"

namespace tollundra {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

using VisitingAnUpload = PageJourney;

// The cast by reference cannot throw here, since the filter has kept only leaves that are web
// views. With no web view in sight the result is a null string, so a comparison with an address
// fails instead of the test crashing.
QString webAddress() {
    const auto views = sightings([](const Leaf& leaf) { return dynamic_cast<const WebView*>(&leaf) != nullptr; });
    return views.empty() ? QString() : dynamic_cast<const WebView&>(*views.front().leaf).address();
}

TEST_F(VisitingAnUpload, ShowsItAndComesBackToTheListWithoutAsking) {
    const qint64 id = community.addUpload({.worldType = "Infinite", .pictures = 2, .featured = true});
    phone.launch();
    phone.tap("Turn left at the spawn.");
    for (const char* text :
         {"Uploader", "Seed ID:", "Infinite", "Featured, verified to work.", "0 ratings", "Rate now!"}) {
        EXPECT_TRUE(phone.sees(text)) << text;
    }
    EXPECT_TRUE(phone.seesPart("Seeds › PE"));
    // Pictures are named after the upload's id and a number that starts at 1, so the second
    // picture of upload 7 is 7-2.jpg.
    EXPECT_TRUE(phone.seesImage(QString("%1-1.jpg").arg(id)));
    slideToNextPicture();
    EXPECT_TRUE(phone.seesImage(QString("%1-2.jpg").arg(id)));
    EXPECT_TRUE(uploads::SeenList().contains("iOS", QString::number(id)));

    // Forgets the requests made so far, so that the check below counts only what going back asks
    // for.
    wire().clear();
    phone.tapImage("back.png");
    EXPECT_EQ(phone.screen(), screens::kSeedList);
    EXPECT_THAT(wire().requests("getSeeds"), IsEmpty());
}

TEST_F(VisitingAnUpload, RatingFavouringAndFollowingOutlastARestart) {
    community.addUpload();
    openFromList("Floating islands");
    tapStar(4);
    EXPECT_TRUE(phone.sees("You rated 4 stars"));
    // A second rating replaces the first: the count stays at 1 and a single star is left lit,
    // where adding them up would show 2 ratings.
    tapStar(1);
    EXPECT_TRUE(phone.sees("1 ratings"));
    EXPECT_THAT(sightings(isImage("ratedstar.png")), SizeIs(1));
    // The failed request must leave the button grey. The test relies on this a few lines down,
    // where it finds the grey picture again and taps it once more.
    wire().fail("addFav");
    phone.tapImage("favorite-graybtn.png");
    EXPECT_EQ(phone.alert().title, "Oops!");
    phone.tap("Ok");
    wire().restore("addFav");
    phone.tapImage("favorite-graybtn.png");
    phone.tapImage("follow.png");
    dismiss("Followed", "You are now following Uploader. When a new seed is uploaded you will be notified directly.");

    wire().clear();
    phone.tapImage("back.png");
    // After a rating and a favourite the list is read again on the way back, exactly once. The
    // tests that merely look at an upload expect no request at this point.
    EXPECT_THAT(wire().requests("getSeeds"), SizeIs(1));

    // The restart makes the page find the rating, the favourite and the following anew, so a state
    // that lived only in the open page would show up here as lost.
    phone.restart();
    phone.tap("Turn left at the spawn.");
    EXPECT_TRUE(phone.sees("You rated 1 star"));
    EXPECT_TRUE(phone.seesImage("favoritebtn.png"));
    EXPECT_TRUE(phone.seesImage("following.png"));
    // The rating from before the restart still counts as this user's own, so five stars replace it
    // and the count does not go to 2.
    tapStar(5);
    EXPECT_TRUE(phone.sees("1 ratings"));
}

TEST_F(VisitingAnUpload, TheUploadersNameLeadsToTheProfileAndBack) {
    community.addUpload();
    openFromList("Floating islands");
    phone.tap("Uploader");
    EXPECT_EQ(phone.screen(), screens::kProfile);
    phone.tapImage("back.png");
    EXPECT_TRUE(phone.sees("Seed ID:"));

    // Cleared after the first step back, so that the check covers the step from the upload to the
    // list alone.
    wire().clear();
    phone.tapImage("back.png");
    EXPECT_EQ(phone.screen(), screens::kSeedList);
    EXPECT_THAT(wire().requests("getSeeds"), IsEmpty());
}

TEST_F(VisitingAnUpload, RatingWaitsForTheViewersStateAndTakesARefusalOrAFailureBack) {
    community.addUpload();
    phone.launch();
    // Held before the tap that opens the page, so that the page is up while the viewer's own
    // rating is still unknown. A star tapped in that state must be answered with a notice and send
    // nothing.
    wire().hold("getUserUploadData");
    phone.tap("Floating islands");
    tapStar(3);
    dismiss("Fetching rating", "Please wait while fetching the upload rating.");
    EXPECT_THAT(wire().requests("rate"), IsEmpty());

    wire().release("getUserUploadData");
    // The refusal is in place before the star is tapped again. This time the request does go out,
    // and the answer has to undo what the tap showed.
    wire().answer("rate", "Blocked");
    phone.settle();
    tapStar(3);
    dismiss("Blocked.", "The uploader has blocked you from rating their uploads.");
    // Prompt, count and stars are checked separately, as each of them has to return to its state
    // before the tap.
    EXPECT_TRUE(phone.sees("Rate now!"));
    EXPECT_TRUE(phone.sees("0 ratings"));
    EXPECT_FALSE(phone.seesImage("ratedstar.png"));

    // A request that fails outright must end like the refusal, with the prompt back and no star
    // lit, though the alert is the general one.
    wire().fail("rate");
    tapStar(4);
    EXPECT_EQ(phone.alert().title, "Oops!");
    phone.tap("Ok");
    EXPECT_TRUE(phone.sees("Rate now!"));
    EXPECT_FALSE(phone.seesImage("ratedstar.png"));
}

TEST_F(VisitingAnUpload, OnlyAFarEnoughDragTowardsANeighbourTurnsThePage) {
    community.addSeeds(2);
    openFromList("Seed 1");
    // Each drag starts from the page the one before it left. 250 finds nothing before Seed 1 and
    // -120 is too short, while -130 turns to Seed 2. There -230 finds nothing further on and 126
    // is too short, and 135 turns back. The distance needed thus lies between 120 and 130 to the
    // left and between 126 and 135 to the right.
    const std::vector<std::pair<double, QString>> drags{{250, "Seed 1"},  {-120, "Seed 1"}, {-130, "Seed 2"},
                                                        {-230, "Seed 2"}, {126, "Seed 2"},  {135, "Seed 1"}};
    for (const auto& [distance, title] : drags) {
        dragPageBy(distance);
        EXPECT_TRUE(phone.sees(title)) << distance;
        // The title has to stand at the same x after each drag, turned or not, which shows that
        // the page has slid fully into place or fully back.
        EXPECT_NEAR(phone.pointOf(title).x(), 187.5, 1) << distance;
    }
}

TEST_F(VisitingAnUpload, SwipingOnReadsTheListsNextPageWhichTheListThenShows) {
    community.addSeeds(75);
    phone.launch();
    // The list would have read on by itself before the user got this far.
    wire().hold("getSeeds");
    phone.scrollTo("Seed 29");
    phone.tap("Seed 29");
    // Replies get through again only now that the upload's page is open, so the reading on happens
    // under the page and not under the list.
    wire().release("getSeeds");
    phone.settle();
    // Both drags are longer than the distance that turns a page, so they lead from Seed 29 over
    // Seed 30 to Seed 31.
    dragPageBy(-200);
    dragPageBy(-200);
    EXPECT_TRUE(phone.sees("Seed 31"));

    // Back in the list, Seed 45 and then Seed 75 must be reachable, so what was read while swiping
    // has to be in the list, and the list has to be able to go on to its end.
    phone.tapImage("back.png");
    phone.scrollTo("Seed 45");
    phone.scrollTo("Seed 75");
}

TEST_F(VisitingAnUpload, PullingDownStretchesThePicturesUnderThePinnedUploader) {
    const QString picture = QString("%1-1.jpg").arg(open());
    // Looks the picture up afresh at each call, so the bounds are those of the moment. The picture
    // has to be in sight, or there is no first sighting to take.
    const auto pictureBounds = [&] { return sightings(isImage(picture)).at(0).leaf->screenBounds(); };
    const QRectF atRest = pictureBounds();
    const QPointF uploader = phone.pointOf("Uploader");

    const QPointF start = phone.pointOf("Turn left at the spawn.");
    pointer().press(start);
    // The finger goes down in ten steps of 10 points with a short wait after each, which gives the
    // page time to follow before anything is measured.
    for (int way = 10; way <= 100; way += 10) {
        pointer().move(start + QPointF(0, way));
        phone.wait(20ms);
    }
    // Measured while the finger is still down, because letting go brings the pictures back to
    // rest. The uploader must not move at all, and the picture may grow only downwards: its top
    // stays and its height increases.
    EXPECT_EQ(phone.pointOf("Uploader"), uploader);
    EXPECT_DOUBLE_EQ(pictureBounds().top(), atRest.top());
    EXPECT_GT(pictureBounds().height(), atRest.height() + 10);

    pointer().release(start + QPointF(0, 100));
    phone.settle();
    EXPECT_EQ(pictureBounds(), atRest);
}

TEST_F(VisitingAnUpload, ScrolledUpThePicturesLagBehindUntilTheyHaveGoneBy) {
    const qint64 id = community.addUpload();
    // Fifteen comments make the page long enough for the drag of 460 points below.
    for (int i = 1; i <= 15; ++i) community.comment(me, id, QString("Comment %1").arg(i));
    phone.launch();
    phone.openLink(shareLink(QString::number(id)));
    // Held on to, as it leaves the screen.
    const Ref<const Leaf> pictureLeaf = *sightings(isImage(QString("%1-1.jpg").arg(id))).at(0).leaf;
    const auto pictureTop = [&] { return pictureLeaf->screenBounds().top(); };
    const double pictureAtRest = pictureTop();
    const double listAtRest = phone.pointOf("Seed ID:").y();

    const QPointF start(60, 640);
    pointer().press(start);
    // The way is counted from the first touch, not from where the finger is. The second call
    // therefore takes the finger back to 10 points from the start and then on to 460, instead of
    // adding 460 to the first 100.
    const auto dragTo = [&](double way) {
        for (double step = 10; step <= way; step += 10) {
            pointer().move(start - QPointF(0, step));
            phone.wait(20ms);
        }
    };
    dragTo(100);
    // The scrolled distance is read off a text of the list and not taken from the finger, as the
    // two need not be equal. The assertion asks for more than 50 of the 100 points, so that the
    // lag is large enough to measure.
    const double scrolled = listAtRest - phone.pointOf("Seed ID:").y();
    ASSERT_GT(scrolled, 50);
    // Until they have gone by, the pictures move 0.6 points for each point of the list. With the
    // list 90 points up, the picture has to be 54 points up.
    EXPECT_NEAR(pictureAtRest - pictureTop(), 0.6 * scrolled, 0.5);

    // Once the pictures have gone by, the header moves with the list again. A comment stands in for the list. Not much
    // further, or the pictures' row would lose its view.
    const double commentBefore = phone.pointOf("Comment 14").y();
    dragTo(460);
    // Adds the comment's way since the first measurement to the distance scrolled before it. With
    // 90 points at first and the comment 300 points higher now, the list has gone 390 points in
    // all.
    const double further = scrolled + commentBefore - phone.pointOf("Comment 14").y();
    // Makes sure that the scroll has passed the whole height the pictures take up. Short of that
    // the lag would still apply, and the equality below would not be the one to expect.
    ASSERT_GT(further, 40 + globals().slideViewSize.height() + 18 + 64);
    // The reference has to be still valid before its bounds are read, as the row's view may be
    // given up once it is far enough off the screen.
    ASSERT_TRUE(pictureLeaf);
    EXPECT_NEAR(pictureAtRest - pictureTop(), further, 0.5);
    pointer().release(start - QPointF(0, 460));
}

TEST_F(VisitingAnUpload, AFeaturedUploadsVideosFollowItsPictures) {
    community.addUpload({.featured = true});
    // Writes the videos straight into the table as a JSON array. The update names no row, which is
    // enough with a single upload, and it comes before the launch so that the app's first read
    // already contains the video.
    community.transact([](const server::Context& context) {
        context.db.run("UPDATE uploads SET videos = ?", QString(R"(["http://videos.example/tour"])"));
    });
    phone.launch();
    phone.tap("Turn left at the spawn.");
    // The video's still picture is asked for as soon as the page opens, before anything has been
    // slid.
    EXPECT_TRUE(wire().last("/videos/").url.contains("1.jpg?a="));

    slideToNextPicture();
    EXPECT_TRUE(phone.seesImage("video-on.png"));
    // Taps into the picture area. The video's address must then be the one in the web view.
    phone.tapAt({200, 220});
    EXPECT_EQ(webAddress(), "http://videos.example/tour");
}

TEST_F(VisitingAnUpload, SlowPicturesGetAHintAndLostOnesAStandIn) {
    community.addUpload();
    phone.launch();
    wire().fail("user_uploads");
    // The resize request is both failed and held: the hold delays the failure until the release.
    // In between the picture is neither there nor lost, which is the state that the hint is for.
    wire().fail("resize");
    wire().hold("resize");
    phone.tap("Floating islands");
    // The hint must not flash up on opening. It is absent at first and there after ten seconds of
    // waiting.
    EXPECT_FALSE(phone.seesPart("internet connection"));
    phone.wait(10s);
    EXPECT_TRUE(phone.sees("(Make sure you have an internet connection)"));

    wire().release("resize");
    phone.settle();
    EXPECT_TRUE(phone.seesImage("noImage.jpg"));
}

TEST_F(VisitingAnUpload, OneThatCannotBeShownLeadsBack) {
    // Gives both uploads the status, as the update names no row, then follows the link in the
    // description of the page that is already open.
    const auto openWithStatus = [this](const QString& status) {
        community.transact(
            [&](const server::Context& context) { context.db.run("UPDATE uploads SET status = ?", status); });
        phone.tapPart(kUrlScheme);
        phone.tap("Secret");
    };
    const qint64 id = community.addUpload({.title = "Secret", .owner = me, .category = "Forum"});
    // The description carries the link to the first upload, so that one has to be added first for
    // its id to be known.
    community.addUpload({.owner = me, .description = "See " + shareLink(QString::number(id))});
    openFromList("Floating islands");

    openWithStatus("pending");
    dismiss("Does not exist", "This upload has been removed or does not exist.");
    openWithStatus("reported");
    dismiss("Not available", "The upload is under moderation and is currently unavailable.");

    wire().clear();
    // One step back leads to the list, so neither of the two refused visits has left a page of its
    // own behind.
    phone.tapImage("back.png");
    EXPECT_EQ(phone.screen(), screens::kSeedList);
    EXPECT_THAT(wire().requests("getSeeds"), IsEmpty());
}

TEST_F(VisitingAnUpload, AGameServerListsItsPlayersAndItsAddressCanBeCopied) {
    const QJsonObject status{{"players", QJsonArray{"Ada", "Bo", "Cy"}}, {"maxPlayers", 20}};
    // The hosted file is keyed by address and port together. The page's 3/20 is the number of
    // names listed and the given maximum.
    community.setHostFile("game_servers", QJsonObject{{"up.example:19132", status}});
    open({.title = "up.example", .category = "Servers", .port = 19132});
    for (const char* text : {"3/20", "Ada", "Bo", "Cy"}) EXPECT_TRUE(phone.sees(text)) << text;

    phone.tap("up.example:19132");
    phone.tapImage("copyseed.png");
    dismiss("Copied!", "IP has been copied to pasteboard. Paste to share");
    EXPECT_EQ(recorded().pasteboard.text, "up.example:19132");
    // A tap elsewhere puts the copy button away and brings the label back.
    phone.tapAt({100, 100});
    EXPECT_TRUE(phone.sees("IP:"));
    EXPECT_FALSE(phone.seesImage("copyseed.png"));

    // The hosted file has no entry under this address and port, which the page has to show as
    // offline.
    const qint64 down = community.addUpload({.title = "down.example", .category = "Servers", .port = 1});
    phone.openLink(shareLink(QString::number(down)));
    EXPECT_TRUE(phone.sees("Server is offline"));
}

TEST_F(VisitingAnUpload, AGameServerSaysItselfWhoPlaysOnIt) {
    StandInGameServers games;
    const quint16 queried = games.addUdp(pocketServer("Oak", 3, 20, QStringList{"Ada", "Bo", "Cy"}));
    open({.title = "127.0.0.1", .category = "Servers", .port = queried});
    for (const char* text : {"Players online", "3/20", "Ada", "Bo", "Cy"}) EXPECT_TRUE(phone.sees(text)) << text;

    // This server gives only its numbers. None of the names from the page before may remain beside
    // them.
    const qint64 pinged = community.addUpload(
        {.title = "localhost", .category = "Servers", .port = games.addUdp(pocketServer("Birch", 7, 10))});
    phone.openLink(shareLink(QString::number(pinged)));
    EXPECT_TRUE(phone.sees("7/10"));
    EXPECT_FALSE(phone.sees("Ada"));
}

TEST_F(VisitingAnUpload, ASkinIsTakenOnlyWhileItIsInView) {
    const qint64 id = open({.category = "Skins"});
    // The first picture in view is not the skin file, so the save is refused with a notice and
    // without a request. After one slide the same button works.
    phone.tapImage("skinoptions_savebtn.png");
    dismiss("", "Please slide to the skin image file to export/save and try again.");
    EXPECT_THAT(wire().requests("exportedSkin"), IsEmpty());

    slideToNextPicture();
    phone.tapImage("skinoptions_savebtn.png");
    dismiss("Saved!", "The skin has been saved to your photos.");
    EXPECT_EQ(QImage::fromData(recorded().photoLibrary.saved.at(0)).width(), 64);

    // A second visit finds every picture in the cache.
    phone.tapImage("back.png");
    phone.openLink(shareLink(QString::number(id)));
    slideToNextPicture();
    // The photo library refuses from here on, so this export gets as far as saving and has to
    // report the failure.
    recorded().photoLibrary.canSave = false;
    phone.tapImage("skinoptions_exportpebtn.png");
    dismiss("Oops!", "The skin could not be saved.");
    EXPECT_TRUE(phone.sees("2"));

    phone.tapImage("skinoptions_exportpcbtn.png");
    EXPECT_TRUE(phone.sees("Apply skin"));
    // Cuts the site's own address off the front and asks the community for the rest, which proves
    // that the page the web view was sent to exists there.
    EXPECT_EQ(community.get(webAddress().mid(community.site().size())).status, 200);
}

TEST_F(VisitingAnUpload, AVideoPlaysAndLeadsToItsChannel) {
    phone.launch();
    // The answer is no readable feed, and it is set before the jump that opens the page. The
    // picture for a missing avatar is what the page must fall back on.
    wire().answer("feeds/api/users", "no feed");
    phone.jumpTo(screens::kSeed, [] {
        auto videos = std::make_shared<VideoPage>();
        videos->append(
            {{.id = "abc", .title = "Tour", .views = 1234567, .uploader = "Miner TV", .channelname = "miner"}});
        // Sets by hand what opening from a list would leave behind: the page of records, the index
        // of the one to show, and the screen to return to.
        creator::insert({.pageTable = videos, .pop = 30, .prevScene = screens::kSeedList, .which = 0});
    });
    phone.tap("Ok");
    EXPECT_TRUE(phone.seesImage("missing-ytavatar.png"));
    EXPECT_TRUE(phone.sees("1,234,567"));
    EXPECT_FALSE(phone.seesImage("sharebtn.png"));
    EXPECT_TRUE(webAddress().endsWith("embed/abc?rel=0&playsinline=1&autoplay=1"));

    phone.tapImage("reportbtn.png");
    dismiss(" ", "Can not report videos.");
    phone.tapImage("visitchannelbtn.png");
    EXPECT_TRUE(webAddress().endsWith("user/miner/videos"));
    // Closes the channel's web page, after which the video's own buttons can be tapped again.
    phone.tapImage("back.png");
    phone.tapImage("follow.png");
    EXPECT_TRUE(webAddress().endsWith("subscription_center?add_user=miner"));
}

}  // namespace
}  // namespace tollundra
