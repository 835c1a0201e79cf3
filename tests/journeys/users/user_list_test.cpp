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
    void openFollowers() {
        phone.launch();
        phone.chooseFromMenu("My profile");
        phone.tapPart(" Followers");
    }

    void search(const QString& text) {
        phone.tap("Search..");
        phone.type(text + '\n');
    }

    static std::vector<std::pair<int, int>> pagesAsked() {
        std::vector<std::pair<int, int>> pages;
        for (const SeenRequest& request : wire().requests("get_followers")) {
            pages.emplace_back(request.params["start"].toInt(), request.params["pop"].toInt());
        }
        return pages;
    }
};

TEST_F(UserListJourney, PagesAndComesBackFromAProfileAsItWasLeft) {
    for (int number = 130; number > 0; --number) community.follow(community.addUser(QString("Fan%1").arg(number)), me);
    openFollowers();
    phone.scrollTo("Fan55");
    phone.tapImageNear("follow.png", "Fan55");
    EXPECT_THAT(pagesAsked(), ElementsAre(Pair(0, 50), Pair(50, 50)));
    phone.tap("Fan55");
    EXPECT_TRUE(phone.sees("@fan55") && phone.seesImage("following-profile.png"));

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

    phone.tapImage("back.png");
    EXPECT_FALSE(creator::getSceneProperties().isSearchActive);
    phone.tap("0 Following");
    search("nobody");
    EXPECT_TRUE(phone.sees("No users found"));
}

TEST_F(UserListJourney, TheViewersOwnRowHasNoButtonAndABadReplyIsAFailure) {
    phone.launch();
    phone.chooseFromMenu("My profile");
    community.follow(me, community.addUser("Sam"));
    phone.tapPart(" Following");
    phone.tap("Sam");
    phone.tap("1 Followers");
    EXPECT_TRUE(phone.sees("Alex"));
    EXPECT_FALSE(phone.seesImage("follow.png") || phone.seesImage("following.png"));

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

TEST_F(UserListJourney, GameNamesAreCutByBytesAndCharacters) {
    phone.replace([](PhoneSetup& setup) { setup.device = "320x568"; });
    phone.launch();
    EXPECT_EQ(cutGameName("123456789"), "123456789");
    EXPECT_EQ(cutGameName("1234567890"), "1234567...");
    EXPECT_EQ(cutGameName("ååååååå"), "ååååååå");
}

}  // namespace
}  // namespace tollundra::users
