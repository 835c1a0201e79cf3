/*
 * Journeys of a report from both ends: a player fills in the form for an upload or a comment, and
 * a moderator works through the list of reports. The first fixture handles the form; the second
 * builds on it, files reports straight on the server and then takes over Olivia's phone as a
 * moderator. The reporter's limits rest on the times kept in the app's data, while the moderator's
 * paging rests on how many reports are still listed. Several journeys close a form, lose a reply
 * or open an upload that is gone, and then go on using the same screen.
 */
#include "server/model/reports.h"

#include "core/app_data.h"
#include "core/navigation.h"
#include "journeys/uploadpage/comments_journey.h"
#include "platform/time/timers.h"

namespace tollundra {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class Reporting : public CommentsJourney {
protected:
    void write(const QString& placeholder, const QString& text) {
        // The placeholder vanishes once the box holds text, so its place is remembered for later
        // calls. The first call for a form needs the box to be empty.
        if (phone.sees(placeholder)) box_ = phone.pointOf(placeholder);
        phone.tapAt(box_);
        phone.replaceText(text);
        // A tap on a free spot takes the focus out of the box before the next button is used.
        phone.tapAt({5, 90});
    }

    void explain(const QString& text) { write("Please fill in the reason for the report", text); }

    void chooseReason(const QString& reason) {
        phone.tap("Select a reason");
        phone.tap(reason);
    }

    // The question comes up only for a complete form, so the tests for refused forms tap the
    // button themselves.
    void submit() {
        phone.tapImage("report-submit.png");
        phone.tap("Yes");
    }

private:
    QPointF box_;
};

TEST_F(Reporting, TheFormInsistsOnAReasonAndAShortMessage) {
    openUpload();
    phone.tapImage("reportbtn.png");
    EXPECT_TRUE(phone.sees("Report upload by Olivia"));
    phone.tapImage("report-submit.png");
    expectAlert("Missing reason", "Please select the reason for the report of this upload.");
    chooseReason("Wrong section");
    phone.tapImage("report-submit.png");
    expectAlert("Missing description", "Please explain the report in just a few words in the message field.");
    // The limit counts UTF-8 bytes: 76 letters of two bytes make 152, which is 2 over 150. The 75
    // letters used further down make exactly 150 and pass.
    explain(QString(76, u'é'));
    EXPECT_TRUE(phone.sees("-2 characters left"));
    phone.tapImage("report-submit.png");
    expectAlert("Description too long", "The description can't be longer than 150 characters.");

    explain(QString(75, u'é'));
    submit();
    EXPECT_EQ(sent("submitReport", "reason"), "Wrong section");
    EXPECT_THAT(appdata().last_report, SizeIs(1));
    phone.tapImage("report-done.png");
    phone.tapImage("reportbtn.png");
    EXPECT_TRUE(phone.sees("This upload has\nalready been reported."));
}

TEST_F(Reporting, AFourthReportHasToWait) {
    openUpload();
    // Three reports made 50 seconds ago still block a fourth. The 10 seconds waited below bring
    // them to a minute, and the form opens again.
    appdata().last_report.assign(3, unixTime() - 50);
    phone.tapImage("reportbtn.png");
    EXPECT_TRUE(phone.seesPart("You are reporting a bit too fast"));
    EXPECT_FALSE(phone.seesImage("report-submit.png"));
    phone.tapImage("report-closeBtn.png");
    phone.wait(10s);
    phone.tapImage("reportbtn.png");
    EXPECT_TRUE(phone.seesImage("report-submit.png"));
}

TEST_F(Reporting, AFormClosedWhileSendingCountsNothing) {
    openUpload();
    phone.tapImage("reportbtn.png");
    chooseReason("Spam");
    explain("Again");
    wire().hold("submitReport");
    submit();
    // The reply arrives after the form has gone, and so adds no time to those that the limit is
    // counted from.
    phone.tapImage("report-closeBtn.png");
    wire().release("submitReport");
    phone.settle();
    EXPECT_THAT(appdata().last_report, IsEmpty());
}

class WorkingThroughReports : public Reporting {
protected:
    void report(const char* type, qint64 id, const QString& message) {
        // Filing on the server directly skips the form and its limit on quick reports, which would
        // stop a test that needs 35 of them.
        community.transact([&](const server::Context& context) {
            server::fileReport(context, Community::user(context, me), {type, id}, "Spam", message);
        });
    }

    void openReports() {
        // The role is granted before the launch, so the app starts with the menu entry for
        // reports.
        community.makeModerator(olivia);
        usePhoneOf(olivia);
        phone.launch();
        phone.chooseFromMenu("Reports");
    }

    void pressBehind(const QString& message, const QString& label) {
        const double y = phone.pointOf(message).y();
        // Dragging the row 100 points to the left uncovers the buttons behind it.
        phone.drag({250, y}, {150, y});
        phone.tap(label);
    }
};

TEST_F(WorkingThroughReports, ACommentIsReportedLookedAtAndAnswered) {
    const qint64 advert = community.comment(sam, upload, "Buy diamonds");
    openUpload();
    press("spam", "Buy diamonds");
    phone.tap("Report comment");
    EXPECT_TRUE(phone.sees("Report comment by Sam"));
    chooseReason("Spam");
    explain("An advert");
    submit();
    EXPECT_EQ(sent("submitReport", "reportid"), advert);
    // Thirty newer comments push the advert to the 31st place, beyond a usual page of 30, so the
    // page must ask for 60 to show it.
    addComments(30);

    openReports();
    EXPECT_TRUE(phone.sees("Reported by Alex"));
    phone.tap("An advert");
    EXPECT_EQ(sent("fetchComments", "pop"), 60);
    EXPECT_TRUE(phone.sees("Buy diamonds"));
    phone.tapAt({24, 42});
    ASSERT_EQ(phone.screen(), screens::kReports);

    pressBehind("An advert", "Mark\nas\nresolved");
    phone.tap("Yes");
    phone.tapImage("report-send.png");
    expectAlert("Missing message", "Please fill in the message to send to the reporter.");
    write("Please fill in the message to submit", "It is gone now.");
    phone.tapImage("report-send.png");
    EXPECT_TRUE(phone.sees("No reports available"));

    EXPECT_THAT(community.notificationsOf(me),
                testing::Contains("A moderator has dealt with the comment that you reported."));
    // Back on the reporter's phone, the app is started by the notification and shows the
    // moderator's message.
    usePhoneOf(me);
    phone.launch({.notification = PushNotification{.custom = QJsonObject{{"t", "reportNotif"}, {"id", "1"}}}});
    EXPECT_EQ(phone.alert().message, "It is gone now.");
    phone.tap("Ok");
    phone.jumpTo(screens::kPmMenu);
    EXPECT_TRUE(phone.seesPart("Report ticket"));
}

TEST_F(WorkingThroughReports, PagingSkipsNoReportAfterSomeWereClosed) {
    const std::vector<qint64> seeds = community.addSeeds(35);
    // Filed from 35 down to 1, so that Report 1 is the newest and stands first.
    for (int number = 35; number > 0; --number) report("upload", seeds[number - 1], QString("Report %1").arg(number));
    openReports();
    EXPECT_TRUE(phone.seesImage(QString("%1-thumbnail.jpg").arg(seeds.front())));
    pressBehind("Report 1", "Delete");
    // The report leaves the list even though this question is answered with No.
    phone.tap("No");
    pressBehind("Report 3", "Mark\nas\nresolved");
    phone.tap("Yes");
    // Closing the box for the message still resolves the report, with an empty message.
    phone.tapImage("report-closeBtn.png");
    EXPECT_EQ(sent("mark_report_as_resolved", "message"), "");
    EXPECT_TRUE(phone.sees("Report 2") && !phone.sees("Report 1") && !phone.sees("Report 3"));

    phone.scrollTo("Report 31");
    // Two of the first 30 are gone, so the next page starts at 28. There the server now has Report
    // 31, which a start at 30 would skip.
    EXPECT_EQ(sent("getReports", "start"), 28);
    phone.tap("Report 31");
    EXPECT_EQ(phone.screen(), screens::kSeed);
    phone.tapImage("back.png");
    EXPECT_TRUE(phone.sees("Report 31"));
    EXPECT_FALSE(creator::getSceneProperties().pageTable);
}

TEST_F(WorkingThroughReports, AFailedLookAtTheUploadLeavesTheReportsUsable) {
    report("upload", upload, "Broken");
    report("upload", community.addUpload(), "Stolen");
    openReports();
    wire().fail("get_specific_seed_for_reports");
    phone.tap("Broken");
    EXPECT_EQ(phone.alert().title, "Oops!");
    phone.tap("Ok");
    EXPECT_TRUE(phone.sees("Broken"));
    EXPECT_FALSE(phone.sees("Fetching report"));

    wire().restore("get_specific_seed_for_reports");
    // Closing another report in between checks that the failed look has left the rows working.
    pressBehind("Stolen", "Delete");
    phone.tap("No");
    EXPECT_FALSE(phone.sees("Stolen"));
    phone.tap("Broken");
    EXPECT_EQ(phone.screen(), screens::kSeed);
}

TEST_F(WorkingThroughReports, AnUploadThatHasGoneLeadsBackAndASearchMayFindNothing) {
    report("upload", upload, "Broken");
    // The upload goes but its report stays listed, so tapping it has to end in an alert and return
    // to the list.
    community.call("delete_seed", {{"seedid", upload}}, olivia);
    openReports();
    phone.tap("Broken");
    expectAlert("Does not exist", "This upload has been removed or does not exist.");
    EXPECT_TRUE(phone.sees("Broken"));
    phone.tapAt({150, 80});
    phone.type("creeper\n");
    EXPECT_TRUE(phone.sees("No reports found"));
}

}  // namespace
}  // namespace tollundra
