/*
 * Plays the log-in from the player's side: who the game network reports, which names they choose,
 * and what resumes, switches of player and late replies do to the user in globals(). The tests set
 * up a phone and its player, then launch. A change of player in recorded().gameNetwork takes
 * effect at the next resume. Replies are held, failed or released through wire() to force a
 * particular order, and a hold must be in place before the step that sends the request.
 */
#include "framework/scenwright.h"
#include "journeys/support/shell_journey.h"
#include "platform/native/activity_indicator.h"
#include "platform/native/keyboard.h"

namespace tollundra {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class LogInJourney : public ShellJourney {
protected:
    // Both the udid and the device identifier are new to the community, so neither leads to an
    // existing user. The alias is what the window suggests names from.
    void launchAsNewcomer(const QString& alias) {
        usePhoneOf({.udid = "G:new", .identifier = "device-new", .nickname = alias});
        phone.launch();
    }
    void submit() { phone.tapAt(phone.pointOfImage("chooseUsername.png"), 150ms); }
    // The fields lie just under their labels.
    void fillIn(const QString& label, const QString& text) {
        phone.tapAt(phone.pointOf(label) + QPointF(60, 26), 150ms);
        phone.replaceText(text);
    }
    // The game network changes first, as it would behind a paused app; the resume is what makes
    // the app look at it again.
    void switchPlayer(const Player& player) {
        recorded().gameNetwork.player = {{player.udid, player.nickname}};
        phone.resume();
    }
    // Shares the identifier with the usual player, so one device has two users and only the udid
    // tells them apart.
    Player secondPlayerOfThisPhone() { return community.addUser({.identifier = me.identifier, .nickname = "Robin"}); }
};

TEST_F(LogInJourney, ANewcomerChoosesNamesOnce) {
    launchAsNewcomer("Mr. X_1");
    EXPECT_TRUE(phone.sees("Mr. X_1"));
    // The suggested usertag is the alias without its full stop and space.
    EXPECT_TRUE(phone.sees("@MrX_1"));

    fillIn("Username:", "Alex");
    // Availability is looked up some time after the typing, hence the wait. One request each for
    // "Alex" and "Builder" makes two; the suggested names were not looked up.
    phone.wait(1100ms);
    EXPECT_TRUE(phone.sees("Taken"));
    phone.replaceText("Builder");
    phone.wait(1100ms);
    EXPECT_TRUE(phone.sees("Available"));
    EXPECT_THAT(wire().requests("checkIfUsernameIsTaken"), SizeIs(2));
    fillIn("Usertag:", "bob");
    submit();

    EXPECT_FALSE(phone.sees("Choose username"));
    EXPECT_EQ(globals().nickname, "Builder");
    EXPECT_EQ(globals().usertag, "bob");
    // The alias from the game network is kept beside the chosen nickname and not overwritten by
    // it.
    EXPECT_EQ(globals().gamecenterNickname, "Mr. X_1");
    phone.restart();
    EXPECT_FALSE(phone.sees("Choose username"));
    EXPECT_EQ(globals().usertag, "bob");
}

TEST_F(LogInJourney, AGameNetworkNameTooLongToKeepIsCutAndTheLogInGoesThrough) {
    launchAsNewcomer(QString(60, QChar(0x00e5)));  // 120 bytes
    fillIn("Username:", "Builder");
    fillIn("Usertag:", "bob");
    submit();

    EXPECT_FALSE(phone.sees("Choose username"));
    EXPECT_EQ(globals().usertag, "bob");
    // The letter takes two bytes in UTF-8, so 50 of them make 100 bytes. The cut falls between
    // letters, never inside one.
    EXPECT_EQ(wire().last("addUser").params["gcNickname"].toString(), QString(50, QChar(0x00e5)));
}

TEST_F(LogInJourney, UnfitNamesAreRefusedAndTheWindowStays) {
    // The alias has 39 characters, and 32 are left without its 7 spaces, so the usertag suggested
    // from it is too long as well. The username is reported first; the usertag's turn comes once
    // that is mended.
    launchAsNewcomer("A name of rather more than thirty bytes");
    submit();
    EXPECT_EQ(dismissAlert(), "Username too long");
    fillIn("Username:", "Builder");
    submit();
    EXPECT_EQ(dismissAlert(), "Usertag too long");

    // Username, usertag and the title of the alert. A username of blanks counts as missing, and an
    // empty pair is reported as no change, not as a missing name.
    const std::array<std::array<QString, 3>, 6> cases{{{"", "", "No changes made"},
                                                       {"  ", "bob", "Missing username"},
                                                       {"Builder", "", "Missing uertag"},
                                                       {"Builder", "b-b", "Invalid characters"},
                                                       {"shit", "bob", "Profanity"},
                                                       {"Builder", "shit", "Profanity"}}};
    for (const auto& [username, usertag, title] : cases) {
        fillIn("Username:", username);
        fillIn("Usertag:", usertag);
        // The hint about allowed characters appears while typing, before anything is submitted.
        EXPECT_EQ(phone.sees("Only letters, numbers and '_'."), usertag == "b-b");
        submit();
        EXPECT_EQ(dismissAlert(), title);
    }
    // Eight submits have been made by now, so six were turned down without asking the server.
    EXPECT_THAT(wire().requests("checkNicknameUsertagErrors"), SizeIs(2));

    // A usertag that is taken is marked in the window itself, with no alert to dismiss, and the
    // player stays logged out.
    fillIn("Usertag:", "alex");
    submit();
    EXPECT_TRUE(phone.sees("Taken"));
    EXPECT_FALSE(globals().gamecenter);
}

TEST_F(LogInJourney, TheOneWindowOutlastsResumesScreenChangesAndFailures) {
    launchAsNewcomer("Builder");
    // Must not open a second window: one would still be seen after the first closes at the end.
    phone.resume();
    wire().fail("checkNicknameUsertagErrors");
    submit();
    EXPECT_EQ(dismissAlert(), "Oops!");

    // Restored before it is held, so that the reply released later is a success.
    wire().restore("checkNicknameUsertagErrors");
    wire().hold("checkNicknameUsertagErrors");
    submit();
    // The link changes the screen while the reply is under way. The window stays above the new
    // screen, and the late reply still completes the log-in.
    phone.openLink("tollundra://@alex");
    EXPECT_TRUE(phone.sees("Choose username"));
    wire().release("checkNicknameUsertagErrors");
    phone.settle();
    EXPECT_FALSE(phone.sees("Choose username"));
    EXPECT_EQ(globals().nickname, "Builder");
}

TEST_F(LogInJourney, APlayerWithoutAUsertagIsAskedOnlyForThat) {
    wire().answer("checkIfRegistered", R"({"nickname": "Alex", "usertag": ""})");
    phone.launch();
    EXPECT_FALSE(phone.sees("Username:"));
    // The suggestion in the untouched field is already taken, so it is refused like a typed one.
    submit();
    EXPECT_TRUE(phone.sees("Taken"));
    fillIn("Usertag:", "lexi");
    submit();
    EXPECT_FALSE(phone.sees("Usertags"));
    EXPECT_EQ(wire().last("addUser").params["usertag"], "lexi");
    EXPECT_EQ(globals().nickname, "Alex");
}

TEST_F(LogInJourney, AResumeKeepsTheScreenAndTheOnePing) {
    // The first ping does not wait for the app info, and the reply must not cause another.
    wire().hold("getAppInfo");
    phone.launch();
    EXPECT_THAT(wire().requests("updateActivity"), SizeIs(1));
    wire().release("getAppInfo");
    phone.settle();
    phone.jumpTo(screens::kNews);

    // Counts start anew here. The resume logs in and pings once; a second timer left running
    // beside the first would make three pings after the refresh time instead of two.
    wire().clear();
    phone.resume();
    EXPECT_EQ(phone.screen(), screens::kNews);
    EXPECT_THAT(wire().requests("addUser"), SizeIs(1));
    EXPECT_THAT(wire().requests("updateActivity"), SizeIs(1));
    phone.wait(appInfo().backgroundRefreshTime);
    EXPECT_THAT(wire().requests("updateActivity"), SizeIs(2));
}

TEST_F(LogInJourney, AnotherPlayerStartsOverEvenDuringAScreenChange) {
    const Player robin = secondPlayerOfThisPhone();
    phone.launch();
    // Called directly and not followed by settle(), so the switch of player arrives in the middle
    // of the effect. The new player must end on the upload list, not on the screen that was coming
    // in.
    scenwright::changeScene(screens::kNews, Effect::OverFromRightNew);
    switchPlayer(robin);
    EXPECT_EQ(globals().usertag, "robin");
    EXPECT_EQ(phone.screen(), screens::kSeedList);
}

TEST_F(LogInJourney, ALogOutForgetsTheUserWhateverRepliesComeLate) {
    phone.launch();
    phone.jumpTo(screens::kNews);
    // The first resume sends a log-in whose reply is held, the second finds no player and logs
    // out. Only then does the reply arrive, and it must not bring the user back.
    wire().hold("addUser");
    phone.resume();
    recorded().gameNetwork.player.reset();
    phone.resume();
    wire().release("addUser");
    wire().clear();
    phone.resume();

    EXPECT_EQ(phone.screen(), screens::kSeedList);
    EXPECT_EQ(phone.alert(), Alert());
    EXPECT_FALSE(globals().gamecenter);
    // Joined together, the three are empty only if each of them is.
    EXPECT_EQ(globals().udid + globals().usertag + globals().gamecenterNickname, "");
    // The token belongs to the device, not to the user, so it outlives the log-out.
    EXPECT_NE(globals().pushtoken, "");
    EXPECT_THAT(wire().requests("updateActivity"), IsEmpty());
}

TEST_F(LogInJourney, NobodyIsRemindedAtTheStart) {
    // Assigning a whole new setup drops the usual player. Starting without one brings the
    // reminder, whereas a log-out while the app runs does not.
    phone.replace([](PhoneSetup& setup) { setup = {.device = "android"}; });
    phone.launch();
    EXPECT_EQ(phone.alert().message,
              "In order to use some of the features of the app, please log in to game services.");
    EXPECT_EQ(dismissAlert("OK"), "Game Services");
    EXPECT_EQ(phone.screen(), screens::kSeedList);
}

TEST_F(LogInJourney, AModeratorGetsTheirSectionWhicheverReplyComesLast) {
    community.makeModerator(me);
    // The section needs both the app info and the user's rights, so each reply takes its turn at
    // being last. The resume then logs in once more, which must not add the section twice.
    for (const char* late : {"getAppInfo", "addUser"}) {
        phone.replace([](PhoneSetup&) {});
        wire().hold(late);
        phone.launch();
        wire().release(late);
        phone.resume();
        EXPECT_EQ(std::ranges::count(appInfo().appSections, "Moderators", &Section::name), 1) << late;
        EXPECT_TRUE(File::documents("moderators.txt").exists());
    }
}

TEST_F(LogInJourney, TestModeAsksForANameOnceAndKeepsItsUser) {
    // With this switch off the app asks for a name itself and leaves the game network aside. It
    // learns that from the app info alone, so the reply is held to let the start run ahead of it.
    community.setAppInfo("set_gamecenter", false);
    usePhoneOf({.udid = "G:new", .identifier = "device-new", .nickname = "Newcomer"});
    wire().hold("getAppInfo");
    phone.launch();
    wire().release("getAppInfo");
    phone.settle();
    const auto choose = [this](const QString& name) {
        phone.tapAt({screenWidth() / 2, 205});
        phone.replaceText(name);
        phone.tapImage("f_choose.png");
    };
    // Four characters are too few and 26 too many, while the five of "Fiver" pass.
    choose("Four");
    EXPECT_EQ(dismissAlert(), "Username too short");
    choose(QString(26, 'x'));
    EXPECT_EQ(dismissAlert(), "Username too long");
    // After a failure the indicator is gone and the window still open, so the same name can be
    // sent again.
    wire().fail("addFUser");
    choose("Fiver");
    EXPECT_FALSE(isActivityIndicatorShown());
    EXPECT_EQ(dismissAlert(), "Oops!");
    wire().restore("addFUser");
    choose("Fiver");
    EXPECT_EQ(globals().udid, "testing");
    EXPECT_FALSE(phone.sees("Choose username"));
    EXPECT_THAT(wire().requests("checkAlert"), SizeIs(1));

    phone.restart();
    phone.jumpTo(screens::kNews);
    phone.resume();
    // Outside test mode another player would start over on the upload list. Here neither screen
    // nor user changes.
    switchPlayer(me);
    EXPECT_EQ(phone.screen(), screens::kNews);
    EXPECT_EQ(globals().udid, "testing");
    EXPECT_EQ(globals().nickname, "Fiver");
}

}  // namespace
}  // namespace tollundra
