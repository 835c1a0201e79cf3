// Two players meet, on a phone each, by the roads that a user would take.
#include "core/navigation.h"
#include "journeys/uploadpage/comments_journey.h"

namespace tollundra {
namespace {

using testing::Contains;

// Adds to the comments journey a change of phone and the steps for restricting Sam, so that what
// one player does can be checked from the other's side.
class Neighbours : public CommentsJourney {
protected:
    // The phone has to be chosen before the launch, so that the app starts as this player.
    void launchAs(const Player& player) {
        usePhoneOf(player);
        phone.launch();
    }

    // Starts and ends on the upload settings, so the calls for the two lists can follow each
    // other.
    void restrictSam(const QString& list) {
        phone.tap(list);
        phone.tap("Search user");
        phone.type("sam\n");
        phone.tap("Sam");
        phone.tap("Save");
    }
};

TEST_F(Neighbours, OneIsFoundAndFollowedThenBlocksAndIgnoresTheOther) {
    // Sam's comment exists before anything is ignored. Olivia being invited to write the first one
    // therefore proves that it was hidden from her.
    community.comment(sam, upload, "Visit my server");
    launchAs(sam);
    phone.tapImage("categories.png");
    phone.drag({150, 200}, {150, 500});
    phone.tap("Search user");
    phone.type("oliv\n");
    phone.tapImageNear("follow.png", "Olivia");
    EXPECT_THAT(community.notificationsOf(olivia), Contains("Sam is now following you."));

    launchAs(olivia);
    phone.chooseFromMenu("My profile");
    EXPECT_TRUE(phone.sees("1 Followers"));
    phone.tapImage("settingsbtn.png");
    phone.tap("Upload settings");
    restrictSam("Block users");
    restrictSam("Ignore users");
    phone.restart();
    phone.tap("Floating islands");
    phone.scrollTo("Be the first to comment this upload!");

    launchAs(sam);
    phone.tap("Floating islands");
    phone.tapImage("commentbtn.png");
    send("Hello?");
    // The block shows on Sam's side, when he tries to write below Olivia's upload.
    EXPECT_EQ(phone.alert().title, "Blocked");
}

TEST_F(Neighbours, TheWayBackFromManyScreensDeepEndsOnTheFirstListWithItsFilters) {
    // Following each other puts each player in the other's lists, so the way can lead back and
    // forth between them.
    community.follow(me, olivia);
    community.follow(olivia, me);
    community.addUpload({.title = "Plain meadow", .owner = olivia, .worldType = "Flat"});
    community.addUpload({.title = "My own cave", .owner = me});
    phone.launch();
    phone.jumpTo(screens::kSeedList, [] { creator::update({.sort = "views", .worldType = "Flat"}); });

    QStringList way;
    for (const QString step : {"Plain meadow", "Olivia", "2 Uploads", "Floating islands", "Olivia", "1 Followers",
                               "Alex", "1 Uploads", "My own cave", "Alex", "1 Following", "Olivia", "Highscores"}) {
        // Remembers the screen before each tap, thirteen in all. A tap that changed nothing would
        // put the count out, hence the assertion.
        way << phone.screen();
        phone.scrollTo(step);
        phone.tap(step);
        ASSERT_NE(phone.screen(), way.last()) << step.toStdString();
    }
    while (!way.isEmpty()) {
        phone.tapImage("back.png");
        // Taken from the end, so every step back must show the screen that came before it, down to
        // the first list.
        ASSERT_EQ(phone.screen(), way.takeLast());
    }

    const SceneProperties state = creator::getSceneProperties();
    // The profiles and lists on the way set properties of their own; none may be left over, and
    // the two filters must still hold.
    EXPECT_EQ(std::tie(state.category, state.sort, state.worldType, state.taps, state.prevScene, state.fetchUdid),
              std::tuple("Seeds", "views", "Flat", 0, "", ""));
    EXPECT_TRUE(phone.sees("Plain meadow"));
    EXPECT_FALSE(phone.sees("Floating islands"));
}

}  // namespace
}  // namespace tollundra
