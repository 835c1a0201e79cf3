#include "journeys/messages/messaging.h"
#include "platform/native/activity_indicator.h"

namespace tollundra {
namespace {

class Inbox : public Messaging {
protected:
    void deleteRow(const QString& title) {
        const QPointF row(250, phone.pointOf(title).y());
        phone.swipe(row, row - QPointF(100, 0));
        phone.tapImage("pm_deleterow.png");
    }

    // A conversation of its own with each of "Pal 1" to "Pal <count>".
    void writeToPals(int count) {
        for (int number = 1; number <= count; ++number) {
            const Player pal = community.addUser(QString("Pal %1").arg(number));
            befriend(me, pal);
            write(me, {pal}, "Hello");
        }
    }

    void compose() {
        openInbox();
        phone.tapImage("composenewpm.png");
    }
};

TEST_F(Inbox, ShowsWhatIsNewUntilItHasBeenReadAndSearches) {
    write(bo, {me}, "Hello");
    write(me, {cy}, "Hi");
    openInbox();
    phone.tap("Bo has sent a new private message.");
    EXPECT_TRUE(phone.sees("Hello"));
    phone.tapImage("back2.png");
    EXPECT_TRUE(phone.sees("Bo"));
    EXPECT_FALSE(phone.seesPart("has sent"));

    phone.tap("Search..");
    phone.type("cY\n");
    EXPECT_TRUE(phone.sees("Cy"));
    EXPECT_FALSE(phone.sees("Bo"));
}

TEST_F(Inbox, DeletingTheOnlyConversationClosesItForTheOther) {
    write(me, {bo}, "Hello");
    openInbox();
    deleteRow("Bo");
    EXPECT_TRUE(phone.sees("No messages"));
    EXPECT_EQ(latestOf(bo)["status"].toString(), "closed");
}

TEST_F(Inbox, LoadingMoreAfterADeletionSkipsNothing) {
    writeToPals(31);
    openInbox();
    deleteRow("Pal 31");
    phone.scrollTo("Load more (30 of 31 messages)");
    phone.tapPart("Load more");
    phone.scrollTo("Pal 1");
    EXPECT_FALSE(phone.seesPart("Load more"));
}

TEST_F(Inbox, TheBarFoldsAwayWithTheListButATapOnItLeavesTheListWhereItIs) {
    writeToPals(20);
    openInbox();
    phone.drag({187, 600}, {187, 200});
    EXPECT_FALSE(phone.sees("Messages"));
    phone.drag({187, 300}, {187, 400});
    ASSERT_TRUE(phone.sees("Messages"));
    const QString lowDown = phone.texts().last();
    const QPointF place = phone.pointOf(lowDown);
    phone.tapAt({screenWidth() / 2, 30});
    EXPECT_TRUE(phone.sees(lowDown) && phone.pointOf(lowDown) == place);
}

TEST_F(Inbox, TheComposerOffersOnlyThoseWhoFollowEveryPick) {
    befriend(me, community.addUser("Di"));
    compose();
    phone.tapImage("done.png");
    EXPECT_EQ(phone.alert().title, "No users selected");
    phone.tap("Ok");

    phone.tap("Di");
    phone.tap("Bo");
    phone.tap("Di");
    phone.tap("Cy");
    phone.tap("Di");
    phone.tap("Search user");
    phone.type("B\n");
    EXPECT_FALSE(phone.sees("Cy"));
    phone.tap("Bo");
    phone.tapImage("done.png");
    EXPECT_EQ(phone.screen(), screens::kPmMessages);
    EXPECT_TRUE(phone.sees("Bo, Cy"));
    EXPECT_FALSE(isActivityIndicatorShown());
}

TEST_F(Inbox, TheComposerKeepsToTheLimitAndSurvivesFailures) {
    community.setAppInfo("pm_amount_limit", 2);
    compose();
    wire().fail("get_mutual_followers");
    phone.tap("Bo");
    phone.tap("Ok");
    EXPECT_FALSE(phone.seesImage("listrow1-over-slice3.png"));
    wire().restore("get_mutual_followers");

    phone.tap("Bo");
    EXPECT_TRUE(phone.seesImage("listrow1-over-slice3.png"));
    phone.tap("Cy");
    EXPECT_EQ(phone.alert().title, "Max 2 users");
    phone.tap("Ok");

    wire().fail("get_pm_session");
    phone.tapImage("done.png");
    phone.tap("Ok");
    phone.tapImage("cancel.png");
    EXPECT_FALSE(phone.sees("Select users to PM"));

    // Only the last opening's list fills a picker.
    wire().hold("get_mutual_followers");
    phone.tapImage("composenewpm.png");
    phone.tapImage("cancel.png");
    phone.tapImage("composenewpm.png");
    wire().release("get_mutual_followers");
    phone.settle();
    EXPECT_EQ(phone.texts().count("Bo"), 1);
    EXPECT_TRUE(phone.seesImage("listrow1-slice1.png"));
}

}  // namespace
}  // namespace tollundra
