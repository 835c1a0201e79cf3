/*
 * Checks the Stream, the list of uploads by followed users: what it shows, when it reports a view,
 * and what it asks for again after a visit to another page. The fixture makes the player follow
 * Steve, so his uploads appear and a stranger's do not. Views depend on time and movement, so
 * those tests alternate waits with small drags and then read the recorded requests. Clearing the
 * wire before going back separates requests caused by the return from earlier ones.
 */
#include "core/records/upload_images.h"
#include "journeys/uploads/pages_asked.h"
#include "uploads/seen_list.h"

namespace tollundra::uploads {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;

class StreamJourney : public Journey {
protected:
    // steve is declared further down but has its initializer, and members are initialized before
    // the constructor body runs, so the user exists by the time he is followed.
    StreamJourney() { community.follow(me, steve); }

    void open() {
        phone.launch();
        phone.chooseFromMenu("Stream");
    }

    // A movement of the list that leaves it where it was.
    void nudge() { phone.drag({100, 200}, {100, 230}); }

    // Lists the upload ids in the order the requests went out. Repeats are kept, so the size
    // counts every report and not just the different uploads.
    static std::vector<qint64> viewsSent() {
        std::vector<qint64> ids;
        for (const SeenRequest& request : wire().requests("incrementViews"))
            ids.push_back(request.params["seedid"].toInteger());
        return ids;
    }

    Player steve = community.addUser("Steve");
};

TEST_F(StreamJourney, ShowsWhatFollowedUsersPostAndSearchesIt) {
    community.addUpload({.title = "By a stranger"});
    open();
    EXPECT_TRUE(phone.sees("No uploads by users you follow yet. Follow more users today!"));

    community.addUpload({.title = "Diary", .owner = steve, .category = "Private"});
    community.addUpload({.title = "Twin peaks", .owner = steve, .featured = true, .age = 1h});
    // Choosing the Stream again builds it anew, which is how the uploads added since the first
    // opening come in.
    phone.chooseFromMenu("Stream");
    EXPECT_TRUE(phone.sees("Steve's uploads"));
    EXPECT_TRUE(phone.seesPart("Seeds › PE "));
    EXPECT_TRUE(phone.seesImage("graystar.png"));
    EXPECT_THAT(sightings(isImage("newbanner.png")), SizeIs(1));
    EXPECT_TRUE(phone.seesImage("featuredbanner.png"));

    phone.tapAt({200, 80});
    phone.type("stranger\n");
    EXPECT_TRUE(phone.sees("No uploads found"));
    // The wire was not cleared, so both openings are listed with 50 uploads each, followed by the
    // search, which starts at 0 and asks for 30.
    EXPECT_THAT(pagesAsked("get_stream"), ElementsAre(Pair(0, 50), Pair(0, 50), Pair(0, 30)));
}

TEST_F(StreamJourney, CountsAViewOfWhatStaysInSightOnceInTwoMinutes) {
    const auto ids = community.addSeeds(3, {.owner = steve});
    open();
    // Opening the list reports nothing; the upload has to stay in sight for a while first.
    EXPECT_THAT(viewsSent(), IsEmpty());
    phone.wait(3s);
    phone.settle();
    EXPECT_THAT(viewsSent(), ElementsAre(ids[0]));
    EXPECT_TRUE(phone.sees("1"));
    EXPECT_THAT(sightings(isImage("newbanner.png")), SizeIs(1)) << "Only the second upload is still new";
    // The reported upload is also remembered on the phone, and that takes its new banner away.
    EXPECT_TRUE(SeenList().contains("iOS", QString::number(ids[0])));

    nudge();
    // The first row stays in sight all this time, yet it is not reported again: the movement came
    // within two minutes of the last report, and waiting alone does not start another look.
    phone.wait(120s);
    EXPECT_THAT(viewsSent(), SizeIs(1));

    // By now more than 120 seconds have passed since the first report, so the same movement leads
    // to a second one.
    nudge();
    phone.wait(3s);
    phone.settle();
    EXPECT_THAT(viewsSent(), SizeIs(2));
    EXPECT_TRUE(phone.sees("1")) << "The server counts a device once a day";

    // The reply is not JSON. The third view is still sent, and the unreadable answer shows up as
    // an alert.
    wire().answer("incrementViews", "<html><title>Bad gateway</title></html>");
    nudge();
    phone.wait(120s);
    nudge();
    phone.wait(3s);
    phone.settle();
    EXPECT_THAT(viewsSent(), SizeIs(3));
    EXPECT_EQ(phone.alert().title, "Oops!");
}

TEST_F(StreamJourney, WhatScrollsAwayInTimeIsNotCounted) {
    const auto ids = community.addSeeds(2, {.owner = steve});
    // This upload is ten days old and sorts below the two seeds, which leaves the list something
    // to scroll to.
    community.addUpload({.owner = steve, .age = 240h});
    open();
    // The drag moves the list up by 510 points before the first seed has been in sight long
    // enough, so the second one is reported in its place.
    phone.drag({100, 620}, {100, 110});
    phone.wait(3s);
    EXPECT_THAT(viewsSent(), ElementsAre(ids[1]));
}

TEST_F(StreamJourney, ComesBackFromAnUploadAndAProfileOnTheSamePicture) {
    const qint64 id = community.addUpload({.owner = steve, .pictures = 3});
    const QString second = imageFile({.id = id}, 2).name();
    open();
    const double firstDot = phone.pointOfImage("dot-on.png").x();
    phone.swipe({300, 250}, {100, 250});
    // The swipe to the second picture moves the lit dot one place to the right, 12 points on.
    EXPECT_NEAR(phone.pointOfImage("dot-on.png").x(), firstDot + 12, 1);

    wire().clear();
    phone.tapImage(second);
    EXPECT_EQ(phone.screen(), screens::kSeed);
    EXPECT_EQ(creator::getSceneProperties().script, "get_stream");
    phone.tapImage("back.png");
    EXPECT_FALSE(phone.seesImage("newbanner.png"));

    // A drag that begins on the name must scroll the list and not count as a tap on the profile
    // link.
    phone.drag(phone.pointOf("Steve"), phone.pointOf("Steve") + QPointF(0, 30));
    EXPECT_EQ(phone.screen(), screens::kStream);
    phone.tap("Steve");
    EXPECT_EQ(phone.screen(), screens::kProfile);
    EXPECT_EQ(creator::getSceneProperties().fetchUdid, steve.udid);
    phone.tapImage("back.png");
    EXPECT_TRUE(phone.seesImage(second));
    // Nothing was cleared since before the upload was opened, so this covers both returns, from
    // the upload and from the profile.
    EXPECT_THAT(pagesAsked("get_stream"), IsEmpty());
}

TEST_F(StreamJourney, AFollowChangedOnTheUploadPageAsksAgainForEverythingLoaded) {
    community.addSeeds(53, {.owner = steve});
    open();
    phone.scrollTo("Seed 53");
    // Each change of following ends in an alert, which has to be closed before the next icon can
    // be tapped.
    const auto toggleFollowing = [this](const char* icon, const char* title) {
        phone.tapImage(icon);
        EXPECT_EQ(phone.alert().title, title);
        phone.tap("Ok");
    };

    phone.tap("Seed 53");
    toggleFollowing("following.png", "Unfollowed");
    toggleFollowing("follow.png", "Followed");
    wire().clear();
    phone.tapImage("back.png");
    EXPECT_THAT(pagesAsked("get_stream"), IsEmpty()) << "Following as before";

    // The replayed list goes on from the 53 it holds, not from the 80 asked for before.
    phone.tap("Seed 53");
    toggleFollowing("following.png", "Unfollowed");
    phone.tapImage("back.png");
    // One request for 53 replaces the two pages of 50 and 30 that loaded the list at first.
    EXPECT_THAT(pagesAsked("get_stream"), ElementsAre(Pair(0, 53)));
    EXPECT_TRUE(phone.sees("No uploads by users you follow yet. Follow more users today!"));
}

TEST_F(StreamJourney, OpenedFromTheProfileItPagesAndLeadsBack) {
    community.addSeeds(53, {.owner = steve});
    phone.launch();
    phone.chooseFromMenu("My profile");
    phone.scrollTo("Stream");
    phone.tap("Stream");
    phone.scrollTo("Seed 53");
    EXPECT_THAT(pagesAsked("get_stream"), ElementsAre(Pair(0, 50), Pair(50, 30)));

    phone.drag({100, 200}, {100, 400});  // brings the toolbar back
    phone.tapImage("back.png");
    EXPECT_EQ(phone.screen(), screens::kProfile);
    EXPECT_EQ(creator::getSceneProperties().fetchUdid, me.udid);
    // The count of levels is back at 0, so the Stream left nothing behind above the profile.
    EXPECT_EQ(creator::getSceneProperties().taps, 0);
}

TEST_F(StreamJourney, ASkinShowsItsPortraitAndThenItsTextureHoweverOftenItsRowIsDrawn) {
    const qint64 id = community.addUpload({.title = "Knight", .owner = steve, .category = "Skins"});
    community.addSeeds(4, {.owner = steve, .age = 1h});
    open();
    EXPECT_TRUE(phone.seesImage(QString("%1-0.jpg").arg(id)));

    // The swipe turns the skin to its texture. Scrolling to the last seed and back makes the row
    // be drawn again, and it must not fall back to the portrait.
    phone.swipe({250, 220}, {100, 220});
    phone.scrollTo("Seed 4");
    phone.scrollTo("Knight");
    EXPECT_TRUE(phone.seesImage(QString("%1-1.png").arg(id)));
}

}  // namespace
}  // namespace tollundra::uploads
