/*
 * Plays through the account settings: name, avatar, usertag, biography, status switch, push token,
 * background and default section. A test edits a field by tapping the text it shows, then answers
 * the alerts in the order they appear. Results are read from globals(), from the scene properties
 * and from the requests kept by wire(), which can also fail a request, hold its reply back or
 * replace it. A restart shows which values were really stored.
 */
#include "core/app_data.h"
#include "journeys/users/settings_journey.h"
#include "platform/display/image.h"
#include "platform/native/keyboard.h"

namespace tollundra {
namespace {

class AccountSettingsJourney : public SettingsJourney {
protected:
    // Finds the field by the text now on display, so shown must be the current value, including
    // the at sign of a usertag. Enter ends the editing and brings up the question or refusal that
    // the caller has to answer.
    void retype(const QString& shown, const QString& text) {
        phone.tap(shown);
        phone.replaceText(text);
        phone.type("\n");
    }

    void tapOutside() { phone.tapAt({200, 40}); }
    // The switch is hit through its label: a fixed x, and the height at which the label stands
    // now.
    void tapSwitch() { phone.tapAt({340, phone.pointOf("Show my Online/Offline status").y()}); }
};

TEST_F(AccountSettingsJourney, ARefusedNameOpensItsFieldAgainAndAnAcceptedOneIsKept) {
    // The name typed below differs from this one only in case and is still refused as taken.
    community.addUser("Robin");
    openSettings();
    retype("Alex", "robin");
    EXPECT_TRUE(phone.alert().message.startsWith("Update username to robin?\n\nKeep in mind"));
    phone.tap("Update");
    dismiss("Taken");
    // An assertion, because the Enter that follows would have no field to go to without the focus.
    ASSERT_NE(keyboardFocus(), nullptr);
    phone.type("\n");
    EXPECT_EQ(phone.alert(), Alert());

    // The percent sequence is a placeholder to QString::arg, so this name would come out changed
    // if it were used as a format.
    retype("robin", "Sam %1");
    phone.tap("Update");
    dismiss("Updated!");
    EXPECT_EQ(globals().nickname, "Sam %1");
    EXPECT_EQ(creator::getSceneProperties().fetchNick, "Sam %1");

    // A further change right after an accepted one is refused, and the accepted name has to
    // survive that.
    retype("Sam %1", "Kim");
    phone.tap("Update");
    dismiss("Can not edit");
    EXPECT_EQ(globals().nickname, "Sam %1");
}

TEST_F(AccountSettingsJourney, TheProfileShowsTheNewNameAndAvatarOnTheWayBack) {
    phone.launch();
    phone.chooseFromMenu("Alex");
    phone.tapImage("settingsbtn.png");
    retype("Alex", "Sam");
    phone.tap("Update");
    dismiss("Updated!");
    phone.tap("Edit avatar");
    phone.tapImage("avatars/pig.png");
    phone.tapImage("apply.png");
    phone.tapImage("back.png");

    EXPECT_EQ(phone.screen(), screens::kProfile);
    EXPECT_TRUE(phone.sees("Sam"));
    EXPECT_TRUE(phone.seesImage("avatars/pig.png"));
}

TEST_F(AccountSettingsJourney, AUsertagKeepsItsAtSignAndIsCheckedBeforeItIsSent) {
    openSettings();
    // A lone at sign counts as an empty tag, since the sign is not part of the tag itself.
    retype("@alex", "@");
    EXPECT_EQ(phone.alert().message, "You forgot to fill in a tag.");
    phone.tap("Ok");
    retype("@", "a-b");
    dismiss("Invalid characters");
    EXPECT_TRUE(wire().requests("updateUsertag").empty());

    // The previous tag was typed without the sign and is now found as "@a-b", so the field adds
    // it. The reverse happens at the end, where "@miner" is stored as "miner".
    retype("@a-b", "@miner");
    wire().fail("updateUsertag");
    phone.tap("Update");
    dismiss("Oops!");
    wire().restore("updateUsertag");
    // The failed tag is still in the field, so Enter alone is enough to send it again.
    phone.tap("@miner");
    phone.type("\n");
    phone.tap("Update");
    dismiss("Updated!");
    EXPECT_EQ(globals().usertag, "miner");
}

TEST_F(AccountSettingsJourney, ALateBiosReplyLeavesTheTypedTextAlone) {
    // Held before the screen opens, so that the reply arrives only while the user is already
    // typing.
    wire().hold("getBios");
    openSettings();
    // Noted before any editing, to prove later that the rows below the biography are back in their
    // place even though the text now has two lines.
    const QPointF rowAtRest = phone.pointOf("Change default section");
    phone.tap("Biography");
    phone.type("Digs\ndown");
    wire().release("getBios");
    phone.settle();
    tapOutside();
    phone.tap("Update");
    dismiss("Updated!");

    EXPECT_EQ(phone.pointOf("Change default section"), rowAtRest);
    EXPECT_EQ(creator::getSceneProperties().fetchBios, "Digs\ndown");
    EXPECT_EQ(community.call("getBios", {}, me).object()["bios"].toString(), "Digs\ndown");
    // Opening the field and leaving it without a change must not ask for an update.
    phone.tap("Digs\ndown");
    tapOutside();
    EXPECT_EQ(phone.alert(), Alert());
}

// Nobody waits for the server's reply, so a failure leaves the switch where the user put it.
TEST_F(AccountSettingsJourney, ABiosReplyThatIsNoObjectChangesNothingAndSaysNothing) {
    phone.launch();
    // An array, plain text and an object that is cut off: the first is valid JSON but no object,
    // the other two do not parse.
    for (const QByteArray& reply : {QByteArray("[1]"), QByteArray("Error"), QByteArray(R"({"bios": )")}) {
        wire().answer("getBios", reply);
        phone.jumpTo(screens::kAccountSettings, [] { creator::insert({.prevScene = screens::kSeedList}); });
        EXPECT_EQ(phone.alert(), Alert()) << reply.toStdString();
        EXPECT_TRUE(phone.sees("Biography")) << reply.toStdString();
    }
}

TEST_F(AccountSettingsJourney, TheStatusSwitchStaysWhereItWasPutAlsoWhenTheServerWasNotTold) {
    openSettings();
    wire().fail("updateAccountSettings");
    tapSwitch();
    // Two alerts come in this order: first the failure, then the confirmation that the switch is
    // off. The value in globals() follows the switch, not the server.
    dismiss("Oops!");
    dismiss("Deactivated");
    EXPECT_EQ(globals().accountSettings.statusBadge, false);
    EXPECT_EQ(wire().last("updateAccountSettings").params["state"], "no");

    wire().restore("updateAccountSettings");
    tapSwitch();
    dismiss("Activated");
    // The switch goes off, on and off again. It was on at the start, so false after the restart
    // can only come from a stored change.
    tapSwitch();
    dismiss("Deactivated");
    phone.restart();
    EXPECT_EQ(globals().accountSettings.statusBadge, false);
}

TEST_F(AccountSettingsJourney, SignedOutNothingOpensOrChanges) {
    signOut();
    openSettings();
    phone.tap("OK");  // The reminder to log in.
    for (const QString way : {"Edit avatar", "Link accounts"}) {
        phone.tap(way);
        phone.tap("Nevermind");
        EXPECT_EQ(phone.screen(), screens::kAccountSettings);
    }
    tapSwitch();
    dismiss("Not active");
    EXPECT_TRUE(wire().requests("updateAccountSettings").empty());
}

TEST_F(AccountSettingsJourney, NotificationSettingsNeedAPushToken) {
    // The token is missing while the notification settings open and is supplied before the tap on
    // "Turn it on", which then has to pass it on to globals().
    recorded().push.token.reset();
    openSettings("Notifications settings");
    recorded().push.token = "0123456789abcdef0123456789abcdef";
    phone.tap("Turn it on");
    EXPECT_EQ(phone.screen(), screens::kAccountSettings);
    EXPECT_EQ(globals().pushtoken, recorded().push.token);
}

TEST_F(AccountSettingsJourney, TheChosenBackgroundAndPlatformOutlastARestart) {
    openSettings("Choose background");
    phone.scrollTo("Random");
    // One random draw could differ from the current background by luck; ten in a row make an
    // accidental pass unlikely.
    for (int draw = 0; draw < 10; ++draw) {
        const File before = globals().bgPath;
        phone.tap("Random");
        EXPECT_NE(globals().bgPath, before);
    }
    // However often a picture is drawn, what is stored is the number 0 and not the picture.
    // std::get throws if the background holds another alternative.
    EXPECT_EQ(std::get<int>(creator::readAppData()->background), 0);
    phone.tap("Background 9");
    EXPECT_EQ(globals().bgMain->file().name(), "bg9.jpg");
    phone.tapImage("back.png");
    EXPECT_TRUE(phone.seesImage("bg9.jpg"));

    phone.tap("Change default section");
    phone.tap("Console");
    // The check mark carries no text, so its row is recognised by height, with 2 points to spare.
    EXPECT_NEAR(phone.pointOfImage("checkMark.png").y(), phone.pointOf("Console").y(), 2);
    phone.restart();
    EXPECT_EQ(globals().bgPath.name(), "bg9.jpg");
    EXPECT_EQ(creator::getSceneProperties().platform, "Console");
}

}  // namespace
}  // namespace tollundra
