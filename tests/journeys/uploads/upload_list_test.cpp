/*
 * Checks the upload lists that the sections, searches and favourites share: paging, banners,
 * pictures, swiped rows, and the way back from an upload. Scenes are stacked in levels, and a list
 * keeps the page it has loaded on its own level, so going back can replay it without a request.
 * Most tests load a list, change something or leave it, and compare the requests and the screen
 * afterwards. The order of hold, scroll, release and clear decides which replies count as arrived
 * and which requests are counted.
 */
#include "core/globals.h"
#include "framework/hooks.h"
#include "framework/screen/screen.h"
#include "journeys/uploads/pages_asked.h"
#include "platform/input/pointer.h"
#include "server/storage/context.h"
#include "uploads/seen_list.h"

namespace tollundra::uploads {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::Pair;
using testing::SizeIs;

class UploadListJourney : public Journey {
protected:
    // Pushes the level that a profile would.
    void openOwnList(const QString& category, const QString& section) {
        // The level below is copied before the insert, because afterwards the current properties
        // are those of the new level. prevScene and taps both come from this copy.
        const SceneProperties below = creator::getSceneProperties();
        creator::insert({.category = category,
                         .fetchUdid = me.udid,
                         .listPos = kTopPadding,
                         .page = screens::kSeedList,
                         .pageLabel = category,
                         .platform = category,
                         .pop = 50,
                         .prevScene = below.page,
                         .section = section,
                         .start = 0});
        // This runs after the insert and so changes the new level only: opened above a level with
        // 0 taps, the list has 1.
        creator::update({.taps = below.taps + 1});
        leaveFor(screens::kSeedList);
        phone.settle();
    }

    std::vector<qint64> addFavorites(int count) {
        auto ids = community.addSeeds(count);
        // Favourites are listed with the latest first, so they are added from the last seed to the
        // first. Seed 1 ends up on top, while the returned ids keep the order of the seeds.
        std::for_each(ids.rbegin(), ids.rend(), [this](qint64 id) { community.favorite(me, id); });
        return ids;
    }

    // Starts in the middle of the screen at the height of the title. A negative distance swipes to
    // the left, which opens the row's button, and a positive one closes it.
    void swipeRow(const QString& title, double distance) {
        const QPointF from(screenWidth() / 2, phone.pointOf(title).y());
        phone.swipe(from, from + QPointF(distance, 0));
    }

    // The first tap only asks for confirmation and the second removes. The button is looked up
    // near the title, since other rows may have theirs open too.
    void unfavor(const QString& title) {
        swipeRow(title, -80);
        phone.tapImageNear("report-deleteReport.png", title);
        phone.tapImageNear("report-deleteReport.png", title);
    }

    static QString lastAsked(const QString& key) { return wire().last("getSeeds").params[key].toString(); }
};

TEST_F(UploadListJourney, OpensOnTheNewestSeedsWithTheirPicturesAndBanners) {
    const qint64 id = community.addUpload({.title = "Twin peaks", .description = "Two mountains at the spawn"});
    community.addUpload({.title = "Old favourite", .featured = true, .age = 1h});
    // Held before the launch, or the seeds could arrive before the loading text is checked.
    wire().hold("getSeeds");
    phone.launch();
    EXPECT_TRUE(phone.sees("Fetching seeds"));

    wire().release("getSeeds");
    phone.settle();
    EXPECT_FALSE(phone.sees("Fetching seeds"));
    EXPECT_LT(phone.pointOf("Twin peaks").y(), phone.pointOf("Old favourite").y());
    EXPECT_TRUE(phone.sees("Two mountains at the spawn"));
    EXPECT_TRUE(phone.seesImage(QString("%1-thumbnail.jpg").arg(id)));
    EXPECT_THAT(sightings(isImage("featuredbanner.png")), SizeIs(1));
    // Both uploads are recent, but the featured one carries its own banner in place of the new
    // one.
    EXPECT_THAT(sightings(isImage("newbanner.png")), SizeIs(1));

    // The entry is written straight to the stored list, and the restart shows that the banner is
    // decided from what the phone remembers.
    SeenList().append({.id = id, .category = "Seeds", .platform = "iOS"});
    phone.restart();
    EXPECT_FALSE(phone.seesImage("newbanner.png"));
}

// The page's own reply is held, so that the seed counts as seen from its opening on, not from what the server says.
TEST_F(UploadListJourney, AnOpenedSeedIsNewNoMoreOnTheWayBackNorInTheListBuiltAgain) {
    community.addUpload({.title = "Opened", .platform = "PC"});
    community.addUpload({.title = "Left alone", .platform = "PC", .age = 1h});
    // Gives the Console list something to show, so that the test can tell it has really left the
    // PC list.
    community.addUpload({.title = "Elsewhere", .platform = "Console"});
    phone.launch();
    phone.tap("PC");
    EXPECT_THAT(sightings(isImage("newbanner.png")), SizeIs(2));

    wire().hold("getUserUploadData");
    phone.tap("Opened");
    phone.tapImage("back.png");
    EXPECT_TRUE(phone.sees("Opened"));
    EXPECT_THAT(sightings(isImage("newbanner.png")), SizeIs(1));

    wire().release("getUserUploadData");
    // Going to another platform and back builds the PC list from a new reply, where the return
    // from the upload only replayed it. The banner must stay away in both cases.
    phone.tap("Console");
    EXPECT_TRUE(phone.sees("Elsewhere"));
    phone.tap("PC");
    EXPECT_TRUE(phone.sees("Opened"));
    EXPECT_THAT(sightings(isImage("newbanner.png")), SizeIs(1));
}

TEST_F(UploadListJourney, PagesOneRequestAtATimeToTheEnd) {
    community.addSeeds(70);
    phone.launch();
    // The first page is already there. Holding the second one shows that scrolling on while it is
    // pending does not ask for it twice.
    wire().hold("getSeeds");
    phone.scrollTo("Seed 30");
    EXPECT_THAT(pagesAsked(), ElementsAre(Pair(0, 30), Pair(30, 30)));

    wire().release("getSeeds");
    phone.scrollTo("Seed 70");
    // The third page brings 10 of the 30 asked for, 70 in all. A short page ends the list, so no
    // request from 90 follows and no spinner remains.
    EXPECT_THAT(pagesAsked(), ElementsAre(Pair(0, 30), Pair(30, 30), Pair(60, 30)));
    EXPECT_FALSE(phone.seesImage("activity_white.png"));
}

TEST_F(UploadListJourney, APageThatFailsAfterTheUserHasMovedOnAlertsNobody) {
    community.addSeeds(40);
    phone.launch();
    wire().fail("getSeeds");
    // The failure is kept back until the user is on the upload's page, where it no longer concerns
    // anyone.
    wire().hold("getSeeds");
    phone.scrollTo("Seed 28");
    phone.tap("Seed 28");
    wire().release("getSeeds");
    phone.settle();
    // Makes sure that the failing page was really asked for; without it the missing alert would
    // prove nothing.
    EXPECT_THAT(pagesAsked(), SizeIs(2));
    EXPECT_EQ(phone.screen(), screens::kSeed);
    EXPECT_EQ(phone.alert().title, "");
}

TEST_F(UploadListJourney, ComingBackReplaysThePageWithoutAsking) {
    community.addSeeds(70);
    phone.launch();
    phone.scrollTo("Seed 40");
    const QPointF place = phone.pointOf("Seed 40");
    phone.tap("Seed 40");
    EXPECT_EQ(phone.screen(), screens::kSeed);
    EXPECT_EQ(creator::getSceneProperties().which, Which(39));

    wire().clear();
    phone.tapImage("back.png");
    EXPECT_EQ(phone.pointOf("Seed 40"), place);
    EXPECT_THAT(wire().actions(), Not(Contains("getSeeds")));
    phone.scrollTo("Seed 70");
    // The replayed list still knows that it holds 60 seeds, so paging goes on from there instead
    // of starting over.
    EXPECT_THAT(pagesAsked(), ElementsAre(Pair(60, 30)));
}

TEST_F(UploadListJourney, WithoutItsPageTheListAsksForAllThatHadArrivedAndStandsWhereItWas) {
    community.addSeeds(70);
    phone.launch();
    // The second page is asked for but does not arrive before the user leaves, so the list holds
    // 30 seeds and not 60.
    wire().hold("getSeeds");
    phone.scrollTo("Seed 28");
    const QPointF place = phone.pointOf("Seed 28");
    phone.tap("Seed 28");
    wire().release("getSeeds");
    wire().clear();

    // Drops the kept page, which forces the list to ask on the way back. It asks for the 30 it had
    // in one request, enough to stand at the same place.
    creator::remove({Key::PageTable});
    phone.tapImage("back.png");
    EXPECT_THAT(pagesAsked(), ElementsAre(Pair(0, 30)));
    EXPECT_EQ(phone.pointOf("Seed 28"), place);
}

TEST_F(UploadListJourney, AListOpenedAboveAnotherLeavesThatOnesPageAlone) {
    addFavorites(3);
    phone.launch();
    phone.tap("Seed 1");
    // The levels are now the seed list, the page of Seed 1 and the favourites, and the next tap
    // adds the page of Seed 2. Each list has to find its own page again on the way down.
    openOwnList("Favorites", "favorites");
    phone.tap("Seed 2");

    wire().clear();
    phone.tapImage("back.png");
    EXPECT_TRUE(phone.sees("Favorites") && phone.sees("Seed 3"));
    phone.tapImage("back.png");
    // The second step back ends on the page of Seed 1, so it takes a third to reach the seed list.
    phone.tapImage("back.png");
    EXPECT_TRUE(phone.sees("Seeds") && phone.sees("Seed 3"));
    EXPECT_THAT(wire().actions(), Not(Contains(testing::AnyOf("getSeeds", "getFavs"))));
}

TEST_F(UploadListJourney, ASectionsBackgroundAppearsWhenItArrives) {
    wire().hold("custombgs");
    phone.launch();
    phone.chooseFromMenu("Skins");
    // The section opens without waiting for its background, which then has to appear without the
    // list being opened again.
    EXPECT_FALSE(phone.seesImage("custombg-skins.jpg"));
    wire().release("custombgs");
    phone.settle();
    EXPECT_TRUE(phone.seesImage("custombg-skins.jpg"));
}

TEST_F(UploadListJourney, AFailedListAlertsAndAFailedThumbnailIsAskedForOnce) {
    community.addSeeds(25);
    wire().answer("getSeeds", "<html>");
    wire().fail("thumbnails/", 404);
    phone.launch();
    EXPECT_EQ(phone.alert().title, "Oops!");
    phone.tap("Ok");

    wire().restore("getSeeds");
    // Choosing another order asks for the list again, now that the normal reply is restored.
    phone.tap("Ratings");
    phone.scrollTo("Seed 25");
    phone.scrollTo("Seed 1");
    EXPECT_TRUE(phone.seesImage("missingthumbnail.png"));
    // Scrolling down and up draws rows again, but the failure is remembered: 25 seeds make 25
    // requests, not one for every drawing.
    EXPECT_THAT(wire().requests("thumbnails/"), SizeIs(25));
}

TEST_F(UploadListJourney, SectionsPlatformsAndSearchRebuildTheList) {
    community.addUpload({.title = "Plain"});
    community.addUpload({.title = "Chosen", .featured = true});
    community.addUpload({.title = "On a desktop", .platform = "PC"});
    phone.launch();
    EXPECT_TRUE(phone.seesImage("badge_1.png"));

    phone.tapImage("featured.png");
    EXPECT_TRUE(phone.sees("Chosen"));
    EXPECT_FALSE(phone.sees("Plain"));
    phone.tapImage("whatshot.png");
    EXPECT_EQ(lastAsked("sort"), "whatshot");
    // What's hot has an order of its own, so the buttons for sorting go away.
    EXPECT_FALSE(phone.sees("Ratings"));
    EXPECT_FALSE(phone.seesImage("badge_1.png"));

    phone.tapImage("all.png");
    phone.tap("PC");
    EXPECT_TRUE(phone.sees("On a desktop"));
    phone.tapImage("search-magnifyer.png");
    phone.tap("Search..");
    phone.type("volcano\n");
    EXPECT_TRUE(phone.sees("No seeds found"));

    phone.chooseFromMenu("Forum");
    phone.tapImage("hottopics.png");
    phone.tapImage("all.png");
    // Leaving the hot section must put the order back to "recent" instead of carrying the hot one
    // along.
    EXPECT_EQ(lastAsked("sort"), "recent");
    EXPECT_TRUE(phone.sees("No threads uploaded yet"));

    QStringList opened;
    // The hook takes the place of the upload window and notes what it was called with. It holds
    // opened by reference, so it must not be called after this test has ended.
    hooks().openUploadWindow = {stage(), [&](const QString& category, const QString& platform) {
                                    opened = {category, platform};
                                }};
    phone.tapImage("upload.png");
    EXPECT_THAT(opened, ElementsAre("Forum", "All"));
}

TEST_F(UploadListJourney, WhatsHotRotatesStretchesAndKeepsItsPictureOverAVisit) {
    community.rate(me, community.addUpload({.title = "Hot springs", .pictures = 2}), 5);
    phone.launch();
    // The picture's file name contains its number and the current session, so a picture from
    // another session would not match.
    const auto picture = [](int number) {
        return QString("upotd-Seeds_iOS%1%2.jpg").arg(number).arg(globals().session);
    };
    const auto pictureBounds = [&] { return sightings(isImage(picture(1))).at(0).leaf->screenBounds(); };
    const QRectF atRest = pictureBounds();

    pointer().press({100, 400});
    // The finger goes down by 80 points in steps, with time for a frame after each, as a real pull
    // would.
    for (const double y : {410, 440, 480}) {
        pointer().move({100, y});
        phone.wait(30ms);
    }
    // Pulling the list down at its top stretches the picture: the upper edge stays where it was
    // and the height grows.
    EXPECT_NEAR(pictureBounds().top(), atRest.top(), 1);
    EXPECT_GT(pictureBounds().height(), atRest.height() + 10);
    pointer().release({100, 480});
    phone.wait(400ms);
    EXPECT_EQ(pictureBounds(), atRest);

    // With the pull of 90 ms and the 400 ms after it, about 3.3 seconds have passed since the
    // press, enough for the second picture to take its turn.
    phone.wait(2800ms);
    phone.tapImage(picture(2));
    // The upload was opened through the large picture, so it is marked as such and not by a row
    // index.
    EXPECT_EQ(creator::getSceneProperties().which, Which(Upotd()));
    phone.tapImage("back.png");
    EXPECT_TRUE(phone.seesImage(picture(2)));
    EXPECT_FALSE(phone.seesImage(picture(1)));
}

TEST_F(UploadListJourney, ASwipeLeavesAPressedRowReadable) {
    community.addSeeds(1);
    phone.launch();
    const QImage before = phone.screenshot();
    const QPointF row = phone.pointOf("Seed 1");
    pointer().press(row);
    // The pressed look needs a moment to appear. The next check makes sure that it did, or the
    // comparison at the end would show nothing.
    phone.wait(200ms);
    EXPECT_NE(phone.screenshot(), before);

    // Moving 30 points sideways turns the press into a swipe, so the row must drop its pressed
    // look without opening the seed.
    pointer().move(row + QPointF(30, 0));
    phone.wait(30ms);
    pointer().release(row + QPointF(30, 0));
    phone.settle();
    EXPECT_EQ(phone.screenshot(), before);
}

TEST_F(UploadListJourney, UnfavouringTakesTwoTapsAndPagingSkipsNothing) {
    addFavorites(55);
    phone.launch();
    openOwnList("Favorites", "favorites");
    EXPECT_FALSE(phone.seesImage("upload.png"));

    swipeRow("Seed 1", -80);
    phone.tapImage("report-deleteReport.png");
    // Takes the row out of sight and back, to show that a question still open survives the row
    // being drawn again.
    phone.drag({100, 600}, {100, 150});
    phone.drag({100, 150}, {100, 650});
    EXPECT_TRUE(phone.sees("Remove?"));
    swipeRow("Seed 1", 80);
    EXPECT_FALSE(phone.seesImage("report-deleteReport.png"));
    // Swiping the row shut cancels the removal, so one tap must not have sent anything.
    EXPECT_THAT(wire().requests("addFav"), IsEmpty());

    // Keeps both removals pending at once, so that the reply to one has to find its own row while
    // the other is still under way.
    wire().hold("addFav");
    unfavor("Seed 2");
    unfavor("Seed 3");
    wire().release("addFav");
    phone.settle();
    EXPECT_FALSE(phone.sees("Seed 2") || phone.sees("Seed 3"));

    phone.scrollTo("Seed 51");
    // Two of the 50 loaded favourites are gone on the server too, so the next page starts at 48.
    // Starting at 50 would skip Seeds 51 and 52.
    EXPECT_THAT(pagesAsked("getFavs"), ElementsAre(Pair(0, 50), Pair(48, 30)));
    phone.tap("Seed 51");
    // Seed 51 was at index 50 and moved up by the two removed rows.
    EXPECT_EQ(creator::getSceneProperties().which, Which(48));
    EXPECT_EQ(creator::getSceneProperties().script, "getFavs");
}

TEST_F(UploadListJourney, RemovingTheLastFavouriteMayBeTriedAgainSaysSoAndBackLeadsOut) {
    addFavorites(1);
    phone.launch();
    openOwnList("Favorites", "favorites");
    wire().fail("addFav");
    unfavor("Seed 1");
    EXPECT_EQ(phone.alert().title, "Oops!");
    phone.tap("Ok");
    wire().restore("addFav");
    phone.tapImage("report-deleteReport.png");  // The broken heart asks to be confirmed once more.
    EXPECT_TRUE(phone.sees("No uploads favorited yet"));

    phone.tapImage("back.png");
    EXPECT_EQ(lastAsked("category"), "Seeds");
    // Only the favourite was removed; the seed itself is still in the community's list.
    EXPECT_TRUE(phone.sees("Seed 1"));
}

TEST_F(UploadListJourney, AModeratorReadsWhyAnUploadWasFlagged) {
    // Six sentences make 167 characters, too long for a single line of a row.
    const QString notice = QString("Copied from another player. ").repeated(6).trimmed();
    community.makeModerator(me);
    community.addSeeds(2);
    community.transact([&](const server::Context& context) {
        // There is no WHERE clause, so both seeds are flagged with the same notice.
        context.db.run("UPDATE uploads SET flagged = 1, flag_notice = ?", notice);
    });
    phone.launch();
    EXPECT_TRUE(phone.seesImage("flagged-small.png"));

    openOwnList("Flagged contents", "flaggeduploads");
    EXPECT_TRUE(phone.sees(notice));
    EXPECT_TRUE(phone.seesImage("flaggedusers.png"));
    EXPECT_FALSE(phone.seesImage("heart-small.png"));
    // The notice has to make the first row taller and push the second one down, instead of running
    // over it.
    EXPECT_GT(phone.pointOf("Seed 2").y() - phone.pointOf("Seed 1").y(), 74);
}

TEST_F(UploadListJourney, TheFirstRunAsksForAPlatformAndShowsEachHintOnce) {
    addFavorites(2);
    // The phone is set up as a new installation before the launch, since the question about the
    // platform comes up as the app starts.
    phone.replace([](PhoneSetup& setup) { setup.isNewInstall = true; });
    phone.launch();
    phone.tap("Seed 1");
    // The question covers the list, so a tap on a seed must not reach it, and the search hint
    // waits until a platform is chosen.
    EXPECT_EQ(phone.screen(), screens::kSeedList);
    EXPECT_FALSE(phone.seesImage("tutorialSearch.png"));

    phone.tapImage("defaultPlatformsPC.png");
    phone.tapPart("You can always change your settings");
    EXPECT_EQ(lastAsked("platform"), "PC");
    phone.tapImage("tutorialSearch.png");
    openOwnList("Favorites", "favorites");
    phone.tapImage("tutorialUnfavoriteUploads.png");

    // The restart shows that both the chosen platform and the hints already seen are stored, not
    // just held in memory.
    phone.restart();
    EXPECT_EQ(lastAsked("platform"), "PC");
    phone.tap("Ratings");
    EXPECT_FALSE(phone.seesImage("tutorialSearch.png"));
    openOwnList("Favorites", "favorites");
    EXPECT_FALSE(phone.seesImage("tutorialUnfavoriteUploads.png"));
}

}  // namespace
}  // namespace tollundra::uploads
