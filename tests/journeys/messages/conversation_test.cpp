#include "journeys/messages/messaging.h"
#include "platform/native/keyboard.h"
#include "server/model/push.h"

namespace tollundra {
namespace {

using testing::IsEmpty;

class Chat : public Messaging {
protected:
    void dragOut(const QString& nickname, double distance = 45) {
        const QPointF entry = phone.pointOf(nickname) - QPointF(0, 10);
        phone.drag(entry, entry - QPointF(0, distance));
    }

    void rename(const QString& placeholder, const QString& name) {
        phone.tapImage("settingsbtn.png");
        phone.tap(placeholder);
        phone.type(name);
        phone.tapImage("save.png");
    }

    void invite(const QString& nickname) {
        phone.tapImage("pm-addUser.png");
        phone.tap(nickname);
        phone.tap("Invite");
    }

    QString participantsLine() {
        phone.tapImage("settingsbtn.png");
        const QString line = phone.texts().filter("Participants:").value(0);
        phone.tapImage("cancel.png");
        return line;
    }
};

TEST_F(Chat, MessagesGoBackAndForthOnceEach) {
    write(bo, {me}, "Are you there?");
    open("Bo");
    send("Right here");
    EXPECT_TRUE(phone.sees("Right here")) << "with the keyboard up";
    EXPECT_TRUE(phone.sees("400 characters left"));
    EXPECT_EQ(latestOf(bo)["status"].toString(), "newmessage");
    typeText("Quick");
    phone.tapWithinAFrame(phone.pointOfImage("sendComment.png"));
    phone.settle();
    EXPECT_TRUE(phone.sees("400 characters left")) << "after the late reports of the keystrokes";

    write(bo, {me}, "Good");
    awaitPoll();
    awaitPoll();
    for (const char* text : {"Are you there?", "Right here", "Quick", "Good"})
        EXPECT_EQ(phone.texts().count(text), 1) << text;
}

TEST_F(Chat, AMessageDropsDownOnOtherScreensOnlyAndOpensItsConversation) {
    const auto deliverPushes = [&] {
        std::vector<server::Push> pushes;
        community.transact(
            [&](const auto& context) { pushes = Community::handOverPushes(context, *recorded().push.token); });
        for (const server::Push& push : pushes) phone.receivePush(push.alert, push.custom);
    };
    phone.launch();
    write(bo, {me}, "Knock knock");
    deliverPushes();
    phone.tap("Bo: Knock knock");
    EXPECT_TRUE(phone.sees("Knock knock"));

    write(bo, {me}, "Again");
    deliverPushes();
    EXPECT_FALSE(phone.sees("Bo: Again"));
    phone.tapImage("back2.png");
    EXPECT_EQ(phone.screen(), screens::kPmMenu);
}

TEST_F(Chat, ASilenceOfOverTenMinutesStartsANewHeader) {
    write(bo, {me}, "One");
    community.advance(600s);
    write(bo, {me}, "Two");
    community.advance(601s);
    write(bo, {me}, "Three");
    open("Bo");
    EXPECT_THAT(phone.texts().filter(" ago"), testing::ElementsAre("20 minutes ago", testing::_));
}

TEST_F(Chat, TheLimitCountsBytesAndNothingIsSentBeforeTheHistory) {
    write(me, {bo}, "Hello");
    openInbox();
    wire().hold("get_messages");
    phone.tap("Bo");
    send(QString(201, u'é'));
    EXPECT_EQ(phone.alert().title, "Fetching session");
    phone.tap("Ok");
    wire().release("get_messages");
    phone.settle();

    EXPECT_TRUE(phone.sees("-2 characters left"));
    phone.tapImage("sendComment.png");
    EXPECT_EQ(phone.alert().message, "Message too long");
    phone.tap("Ok");
    EXPECT_THAT(wire().requests("postmessage"), IsEmpty());

    pressKey(Qt::Key_Backspace);
    phone.tapImage("sendComment.png");
    EXPECT_EQ(wire().last("postmessage").params["message"].toString(), QString(200, u'é'));
}

TEST_F(Chat, TheFirstMessageStartsAConversationWithWhatWasSetBefore) {
    openInbox();
    phone.tapImage("composenewpm.png");
    phone.tap("Bo");
    phone.tapImage("done.png");
    rename("Nameless session", "Miners");
    phone.tapImage("pm_notifications_on.png");
    phone.tap("Ok");
    invite("Cy");
    send("Hello both");

    const QJsonObject stored = latestOf(me);
    EXPECT_EQ(stored["sessionName"].toString(), "Miners");
    EXPECT_EQ(stored["notifications"].toString(), "no");
    EXPECT_EQ(stored["nicknames"].toString(), "Bo, Cy");
    write(cy, {me, bo}, "Hello back");
    awaitPoll();
    EXPECT_TRUE(phone.sees("Hello back"));
}

TEST_F(Chat, TheSettingsSheetStandsItsRowsWellBelowTheBar) {
    write(me, {bo}, "Hello");
    open("Bo");
    phone.tapImage("settingsbtn.png");
    const auto top = [](const LeafTest& test) { return sightings(test).at(0).leaf->screenBounds().top(); };
    EXPECT_EQ(top(isText("Session name:")), 164);
    EXPECT_EQ(top(isImage("textfield_sessionname.png")), 186);
    EXPECT_EQ(top(isText("Participants: 2 of 10")), 214);
}

// Both bells then lie in one place, and the one on top turns notifications on.
TEST_F(Chat, ANotificationStateOtherThanYesOrNoIsTurnedOnByATap) {
    write(me, {bo}, "Hello");
    for (const QJsonValue& state : {QJsonValue("on"), QJsonValue()}) {
        QJsonObject session = latestOf(me);
        session["notifications"] = state;
        phone.quit();
        wire().answer("fetch_pm_sessions", QJsonDocument(QJsonArray{session}).toJson());
        open("Bo");
        EXPECT_TRUE(phone.seesImage("pm_notifications_on.png"));
        EXPECT_TRUE(phone.seesImage("pm_notifications_off.png"));
        wire().clear();
        phone.tapImage("pm_notifications_off.png");
        EXPECT_EQ(wire().last("toggle_pm_notification").params["toggle"], "yes");
        EXPECT_EQ(phone.alert().title, "Notifications on");
        phone.tap("Ok");
        EXPECT_TRUE(phone.seesImage("pm_notifications_on.png"));
        EXPECT_FALSE(phone.seesImage("pm_notifications_off.png"));
    }
}

TEST_F(Chat, AFailedRenameCanBeTriedAgainAndAnEmptyNameClearsIt) {
    write(me, {bo, cy}, "Hello");
    open("Bo, Cy");
    wire().fail("updatePMSession");
    rename("Nameless session", "Miners");
    phone.tap("Ok");
    phone.tapImage("cancel.png");
    wire().restore("updatePMSession");

    rename("Nameless session", "Miners");
    EXPECT_TRUE(phone.sees("Miners"));
    phone.tapImage("settingsbtn.png");
    phone.tapImage("textfield_sessionname.png");
    phone.tapImage("save.png");
    EXPECT_TRUE(phone.sees("Bo, Cy"));
}

TEST_F(Chat, TheAdminKicksByDraggingAndInvitesBack) {
    write(me, {bo, cy}, "Hello");
    open("Bo, Cy");
    dragOut("Bo", 39);
    EXPECT_EQ(phone.alert(), Alert());
    dragOut("Alex");
    EXPECT_EQ(phone.alert().title, "Can not kick yourself");
    phone.tap("Ok");

    const QPointF placeOfBo = phone.pointOf("Bo");
    dragOut("Bo");
    phone.tap("Yes");
    EXPECT_EQ(phone.alert().title, "Kicked Bo");
    phone.tap("Ok");
    EXPECT_NEAR(phone.pointOf("Cy").x(), placeOfBo.x(), 1);
    EXPECT_EQ(participantsLine(), "Participants: 2 of 10");
    dragOut("Cy");
    EXPECT_EQ(phone.alert().title, "Can not kick");
    phone.tap("Ok");

    invite("Bo");
    awaitPoll();
    EXPECT_TRUE(phone.sees("Bo joined"));
    EXPECT_EQ(participantsLine(), "Participants: 3 of 10");
    phone.tapImage("back2.png");
    phone.tap("Bo, Cy");
    EXPECT_EQ(participantsLine(), "Participants: 3 of 10");
}

TEST_F(Chat, SomebodyWhoLeftIsInTheStripOnceWhenInvitedBack) {
    const QString id = write(me, {bo, cy}, "Hello");
    community.call("delete_pm_session", {{"session", id}}, cy);
    open("Bo, Cy");
    EXPECT_EQ(participantsLine(), "Participants: 2 of 10");
    invite("Cy");
    awaitPoll();
    EXPECT_EQ(phone.texts().count("Cy"), 1);
    EXPECT_EQ(participantsLine(), "Participants: 3 of 10");
}

TEST_F(Chat, BeingKickedSuspendsTheChatAndEndsThePolling) {
    const QString id = write(bo, {me, cy}, "Hello");
    open("Bo, Cy");
    EXPECT_FALSE(phone.sees("Invite user"));
    community.call("kick_user_from_pm", {{"session", id}, {"user", me.udid}}, bo);
    awaitPoll();
    EXPECT_TRUE(phone.sees("Alex was kicked"));
    wire().clear();
    tapChatBox();
    EXPECT_EQ(keyboardFocus(), nullptr);
    awaitPoll();
    EXPECT_THAT(wire().requests("get_new_messages"), IsEmpty());
}

TEST_F(Chat, UnfollowingSuspendsAOneToOneAndFollowingAgainResumesIt) {
    write(me, {bo}, "Hello");
    open("Bo");
    community.call("user_subscribe", {{"prem_udid", me.udid}}, bo);
    awaitPoll();
    tapChatBox();
    EXPECT_EQ(keyboardFocus(), nullptr);

    community.follow(bo, me);
    awaitPoll();
    send("Welcome back");
    EXPECT_EQ(latestOf(bo)["status"].toString(), "newmessage");
}

TEST_F(Chat, TheWayBackFromAProfileKeepsTheSettingsAndTellsOfAKick) {
    const QString id = write(bo, {me, cy}, "Hello");
    open("Bo, Cy");
    rename("Nameless session", "Miners");
    phone.tapImage("pm_notifications_on.png");
    phone.tap("Ok");

    phone.tap("Cy");
    community.call("kick_user_from_pm", {{"session", id}, {"user", me.udid}}, bo);
    phone.tapImage("back.png");
    EXPECT_EQ(phone.alert(), Alert());
    EXPECT_TRUE(phone.sees("Alex was kicked"));
    EXPECT_TRUE(phone.sees("Miners"));
    EXPECT_TRUE(phone.seesImage("pm_notifications_off.png"));
    phone.tapImage("back2.png");
    EXPECT_TRUE(phone.sees("No messages"));
}

TEST_F(Chat, ARefusedMessageIsReported) {
    write(me, {bo}, "Hello");
    open("Bo");
    wire().answer("postmessage", R"({"status": "Not following"})");
    send("Anyone?");
    EXPECT_EQ(phone.alert().message, "You are not following one or more users in this PM session.");
}

TEST_F(Chat, ALinkInAMessageLeadsToItsProfileAndBack) {
    write(bo, {me}, "Ask tollundra://@cy.");
    open("Bo");
    phone.tapPart("Ask");
    phone.tapPart("Cy");
    EXPECT_EQ(phone.screen(), screens::kProfile);
    phone.tapImage("back.png");
    EXPECT_TRUE(phone.seesPart("Ask"));
}

}  // namespace
}  // namespace tollundra
