/*
 * Drives the lists of followers, followed, found and flagged users, and checks their paging, their
 * texts and the way back from them. The tests reach a list through the menu or by writing its
 * scene values, then compare what is on screen with the start and pop values of the requests that
 * went out. Those requests accumulate in wire() until it is cleared, so a test that wants to see
 * just the later ones clears it first.
 */
#include "core/navigation.h"
#include "framework/people/user_row.h"
#include "journeys/support/journey.h"

namespace tollundra::users {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class UserListJourney : public Journey {
protected:
    // Matches the row by part of its text, because the number in front of it differs from test to
    // test.
    void openFollowers() {
        phone.launch();
        phone.chooseFromMenu("My profile");
        phone.tapPart(" Followers");
    }

    // The newline at the end submits the search.
    void search(const QString& text) {
        phone.tap("Search..");
        phone.type(text + '\n');
    }

    // Gives start and pop of the get_followers requests since the last wire().clear(), in the
    // order they were made. Requests for other lists are not included.
    static std::vector<std::pair<int, int>> pagesAsked() {
        std::vector<std::pair<int, int>> pages;
        for (const SeenRequest& request : wire().requests("get_followers")) {
            pages.emplace_back(request.params["start"].toInt(), request.params["pop"].toInt());
        }
        return pages;
    }
};

TEST_F(UserListJourney, PagesAndComesBackFromAProfileAsItWasLeft) {
    // Follows are made from Fan130 down to Fan1, and the list shows the newest first, so Fan1 is
    // on top. Fan55 then has index 54, on the second page of 50, and Fan125 has index 124, on the
    // third.
    for (int number = 130; number > 0; --number) community.follow(community.addUser(QString("Fan%1").arg(number)), me);
    openFollowers();
    phone.scrollTo("Fan55");
    phone.tapImageNear("follow.png", "Fan55");
    EXPECT_THAT(pagesAsked(), ElementsAre(Pair(0, 50), Pair(50, 50)));
    phone.tap("Fan55");
    EXPECT_TRUE(phone.sees("@fan55") && phone.seesImage("following-profile.png"));

    // From here on only the way back is counted. The list must return with its rows, its place and
    // the new follow without asking the server again, and then go on paging at 100.
    wire().clear();
    phone.tapImage("back.png");
    EXPECT_TRUE(phone.sees("Fan55") && phone.seesImage("following.png"));
    EXPECT_THAT(pagesAsked(), IsEmpty());
    phone.scrollTo("Fan125");
    EXPECT_THAT(pagesAsked(), ElementsAre(Pair(100, 50)));
}

TEST_F(UserListJourney, SearchingNarrowsTheListAndLeavesTheListBelowAlone) {
    openFollowers();
    EXPECT_TRUE(phone.sees("You have no followers yet"));
    for (const char* name : {"Sam", "Kim"}) community.follow(community.addUser(name), me);
    search("sa");
    EXPECT_TRUE(phone.sees("Sam"));
    EXPECT_FALSE(phone.sees("Kim"));
    // Opening the list has already asked for a page of its own, so this looks for the search page
    // among the requests: it begins at 0 again and holds 30.
    EXPECT_THAT(pagesAsked(), testing::Contains(Pair(0, 30)));
    EXPECT_EQ(wire().last("get_followers").params["searchString"].toString(), "sa");

    phone.tapImage("back.png");
    // Leaving the results must end the search state, or the list below would be taken for a search
    // too.
    EXPECT_FALSE(creator::getSceneProperties().isSearchActive);
    phone.tap("0 Following");
    search("nobody");
    EXPECT_TRUE(phone.sees("No users found"));
}

TEST_F(UserListJourney, TheViewersOwnRowHasNoButtonAndABadReplyIsAFailure) {
    phone.launch();
    phone.chooseFromMenu("My profile");
    community.follow(me, community.addUser("Sam"));
    // Sam was followed after the profile was opened, so the row is matched without relying on its
    // number.
    phone.tapPart(" Following");
    phone.tap("Sam");
    phone.tap("1 Followers");
    EXPECT_TRUE(phone.sees("Alex"));
    EXPECT_FALSE(phone.seesImage("follow.png") || phone.seesImage("following.png"));

    // An empty array is valid JSON but not the expected reply. It must be reported as a failure,
    // not shown as a list without users.
    wire().answer("get_followers", "[]");
    search("a");
    EXPECT_EQ(phone.alert().title, "Oops!");
}

TEST_F(UserListJourney, FlaggedUsersAndUploadsShareOneLevel) {
    community.makeModerator(me);
    community.call("flagUser", {{"flaggedUdid", community.addUser("Sam").udid}, {"notice", "Spam"}}, me);
    phone.launch();
    phone.chooseFromMenu("My profile");
    phone.tap("Flagged content");
    phone.tapImage("flaggedusers.png");
    phone.tap("Sam");
    // Switches from users to uploads and back again. Each switch replaces the list at the same
    // level, so the single step back below ends on the profile with taps at 0.
    phone.tapImage("back.png");
    phone.tapImage("flaggeduploads.png");
    EXPECT_EQ(phone.screen(), screens::kSeedList);
    phone.tapImage("flaggedusers.png");
    EXPECT_TRUE(phone.sees("Spam") && phone.sees("Username when flagged: Sam") && phone.seesImage("flagged-small.png"));
    EXPECT_FALSE(phone.seesImage("follow.png"));

    phone.tapImage("back.png");
    const SceneProperties state = creator::getSceneProperties();
    EXPECT_EQ(std::tie(state.category, state.section, state.page, state.taps),
              std::tuple("Profile", "profile", "profile", 0));
    EXPECT_FALSE(state.pageTable);
}

TEST_F(UserListJourney, EachListSaysWhatItFetchesAndWhenItHasNobody) {
    const Player sam = community.addUser("Sam");
    community.makeModerator(me);
    // One list to open, as the section, whose it is and the search text, followed by the request
    // it should make and the texts expected while loading and when empty.
    struct Case {
        const char* section;
        bool isOwn;
        const char* search;
        const char* action;
        const char* loading;
        const char* empty;
    };
    // An empty list addresses the viewer as "You" and names another owner. With a search text the
    // answer is "No users found" whoever owns the list, as the fifth case shows for Sam's
    // followers.
    const Case cases[] = {
        {"followers", true, "", "get_followers", "Fetching followers", "You have no followers yet"},
        {"followers", false, "", "get_followers", "Fetching followers", "Sam has no followers yet"},
        {"following", true, "", "get_followings", "Fetching users", "You are not following anyone yet"},
        {"following", false, "", "get_followings", "Fetching users", "Sam is not following anyone yet"},
        {"followers", false, "zz", "get_followers", "Fetching followers", "No users found"},
        {"users", false, "zz", "get_users", "Searching users", "No users found"},
        {"flaggedusers", false, "", "get_flaggedUsers", "Fetching flagged users", "No users flagged yet"},
    };
    phone.launch();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.empty);
        const Player& owner = each.isOwn ? me : sam;
        const QString section = each.section;
        // Holding the reply keeps the list in its loading state until the text has been checked.
        // It is released afterwards so that the empty text can appear.
        wire().hold(each.action);
        phone.jumpTo(screens::kFollowersList, [&] {
            creator::insert({.fetchNick = owner.nickname,
                             .fetchUdid = section == "users" ? QString() : owner.udid,
                             .listPos = 0,
                             .page = screens::kFollowersList,
                             .pageLabel = "List",
                             .platform = section == "users" ? "Users" : "List",
                             .pop = 20,
                             .prevScene = screens::kSeedList,
                             .searchString = each.search,
                             .section = section,
                             .start = 0});
        });
        EXPECT_TRUE(phone.sees(each.loading));
        wire().release(each.action);
        phone.settle();
        EXPECT_TRUE(phone.sees(each.empty));
    }
}

TEST_F(UserListJourney, FoundUsersComeTwentyFirstThenFiftyAtATime) {
    // Makes 90 users, Fan100 to Fan189. In that order Fan125 has index 25, on the page from 20 to
    // 69, and Fan175 has index 75, on the page that starts at 70. Three-digit numbers sort alike
    // as text and as numbers.
    for (int number = 100; number < 190; ++number) community.addUser(QString("Fan%1").arg(number));
    phone.launch();
    phone.tapImage("categories.png");
    phone.drag({150, 200}, {150, 500});
    phone.tap("Search user");
    phone.type("fan\n");
    phone.scrollTo("Fan125");
    phone.scrollTo("Fan175");
    std::vector<std::pair<int, int>> pages;
    // Collected here because pagesAsked looks at get_followers alone.
    for (const SeenRequest& request : wire().requests("get_users")) {
        pages.emplace_back(request.params["start"].toInt(), request.params["pop"].toInt());
    }
    EXPECT_THAT(pages, ElementsAre(Pair(0, 20), Pair(20, 50), Pair(70, 50)));
}

TEST_F(UserListJourney, AFollowThatFailsStaysLoadingAndAnOddAnswerShowsNoButton) {
    for (const char* name : {"Kim", "Sam"}) community.follow(community.addUser(name), me);
    openFollowers();
    wire().fail("user_subscribe");
    phone.tapImageNear("follow.png", "Sam");
    phone.wait(500ms);
    EXPECT_EQ(phone.alert().title, "Oops!");
    phone.tap("Ok");
    // Closing the alert does not bring the follow button back; Sam's row stays as it was while
    // loading.
    EXPECT_TRUE(phone.seesImage("following-empty.png"));

    wire().answer("user_subscribe", "Perhaps");
    phone.tapImageNear("follow.png", "Kim");
    // An answer that names neither outcome removes both buttons from Kim's row. The loading image
    // still in sight is accounted for by Sam's row, left that way by the failure above.
    EXPECT_FALSE(phone.seesImage("follow.png") || phone.seesImage("following.png"));
    EXPECT_TRUE(phone.seesImage("following-empty.png"));
}

TEST_F(UserListJourney, LongNicknamesAreCutToTheRow) {
    const QString twentyThree(23, u'l');
    // At this width 23 characters fit. The 24th, an x, makes the name one too long: it is dropped
    // and three dots take its place.
    const QString twentyFour = twentyThree + 'x';
    for (const QString& name : {twentyThree, twentyFour}) community.follow(community.addUser(name), me);
    // The narrow device has to be set up before openFollowers launches the phone.
    phone.replace([](PhoneSetup& setup) { setup.device = "320x568"; });
    openFollowers();
    EXPECT_TRUE(phone.sees(twentyThree));
    EXPECT_TRUE(phone.sees(twentyThree + "..."));
}

TEST_F(UserListJourney, GameNamesAreCutByBytesAndCharacters) {
    phone.replace([](PhoneSetup& setup) { setup.device = "320x568"; });
    phone.launch();
    EXPECT_EQ(cutGameName("123456789"), "123456789");
    // Nine characters stay whole; ten are cut to the first seven and three dots.
    EXPECT_EQ(cutGameName("1234567890"), "1234567...");
    // Seven letters of two bytes each in UTF-8 make 14 bytes, more than the ten that were cut
    // above, yet the name stays whole. Length in bytes alone must not add dots to a name of seven
    // characters.
    EXPECT_EQ(cutGameName("ååååååå"), "ååååååå");
}

}  // namespace
}  // namespace tollundra::users
