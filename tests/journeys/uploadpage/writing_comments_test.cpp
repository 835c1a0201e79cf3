/*
 * Writes comments through the bar at the foot of an upload's page and checks where the page moves,
 * what is sent and what stays in the box. A test opens the page, raises the bar for a new comment,
 * a reply, an edit or a warning, types, and then sends or taps outside. Each of these targets has
 * its own draft, which is kept when the bar is closed or a posting is refused and dropped once the
 * server has taken the text. Where comments follow one another closely, the time required between
 * them is first set to zero or waited out.
 */
#include "journeys/uploadpage/comments_journey.h"
#include "platform/display/group.h"
#include "platform/time/timers.h"

namespace tollundra {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::SizeIs;

class WritingComments : public CommentsJourney {
protected:
    // Taps a point of the page above the bar. This closes the bar and keeps its text as a draft,
    // except while a posting is under way.
    void tapOutside() { phone.tapAt({100, 150}); }
};

TEST_F(WritingComments, AShortPageMakesRoomForTheBarAndComesBack) {
    openUpload();
    const double atRest = phone.pointOf("Seed ID:").y();
    phone.tapImage("commentbtn.png");
    // A smaller y is higher up, so the button over the comments has to end above the bar's send
    // button.
    EXPECT_LT(phone.pointOfImage("comments_newest.png").y(), phone.pointOfImage("sendComment.png").y());

    tapOutside();
    EXPECT_FALSE(phone.seesImage("sendComment.png"));
    // Compared exactly, since the page must come back to its old place and not merely near it.
    EXPECT_EQ(phone.pointOf("Seed ID:").y(), atRest);
}

TEST_F(WritingComments, CommentsAlreadyClearOfTheRaisedBarStayWhereTheyAre) {
    addComments(12);
    openUpload();
    phone.scrollTo("Comment 6");
    const double before = phone.pointOf("Comment 6").y();
    phone.tapImage("commentbtn.png");
    // Shows that the bar is really up, without which the unchanged position below would prove
    // nothing.
    EXPECT_TRUE(phone.sees("500 characters left"));
    EXPECT_EQ(phone.pointOf("Comment 6").y(), before);
}

TEST_F(WritingComments, TheNoticeOfAnEmptyThreadStaysClearOfTheRaisedBar) {
    openUpload();
    phone.tapImage("commentbtn.png");
    // Takes half of 156 off the image's point to get from its middle to its upper edge, so a
    // middle at 400 puts the top of the bar at 322.
    const double barTop = phone.pointOfImage("chattab.png").y() - 156 / 2.0;
    EXPECT_LT(phone.pointOf("Be the first to comment this upload!").y() + 16, barTop);
    EXPECT_LT(phone.pointOfImage("comments_newest.png").y(), barTop);
}

TEST_F(WritingComments, PostsEditsAndDeletes) {
    openUpload();
    phone.tapImage("commentbtn.png");
    phone.type("Très bien");
    phone.settle();
    // The count goes by UTF-8 bytes. "Très bien" has nine characters but takes ten bytes, because
    // of the accented letter, and 500 less 10 leaves 490.
    EXPECT_TRUE(phone.sees("490 characters left"));
    phone.tapImage("sendComment.png");
    expectAlert("Posted!", "Your comment has been posted.");
    EXPECT_FALSE(phone.seesImage("sendComment.png"));
    EXPECT_FALSE(phone.sees("Be the first to comment this upload!"));

    press("edit", "Très bien");
    send("Better");
    expectAlert("Edited!", "Your comment has been edited.");

    // After the restart the comment has to come from the server, so finding "Better" shows that
    // the edit was stored and not just displayed.
    phone.restart();
    phone.tap("Floating islands");
    press("deleteComment", "Better");
    phone.tap("No");
    press("deleteComment", "Better");
    phone.tap("Yes");
    // The dialog was answered with No first and with Yes after that, so a single request means
    // that No sent nothing.
    EXPECT_THAT(wire().requests("deleteComment"), SizeIs(1));
    EXPECT_FALSE(phone.sees("Better"));
}

TEST_F(WritingComments, AReplyAddressesTheAuthorOnlyWhileItMentionsThem) {
    // No time has to pass between comments, which lets the second one follow the first at once.
    community.setAppInfo("commentExhaustTime", 0);
    addComments(1);
    openUpload();
    // The reply starts with "@Sam, " in the box and the typed word goes behind it, which gives the
    // full text in the notification.
    press("reply", "Comment 1");
    phone.type("agreed");
    phone.tapImage("sendComment.png");
    phone.tap("Ok");
    EXPECT_THAT(community.notificationsOf(sam), Contains("Alex replied to your comment: @Sam, agreed"));

    press("reply", "Comment 1");
    // This text has lost the mention, so it has to go out without an addressee although it was
    // begun as a reply.
    send("To everybody");
    EXPECT_EQ(sent("addComment", "reply_udid"), "");
}

TEST_F(WritingComments, EachTargetKeepsItsDraft) {
    community.makeModerator(me);
    addComments(1);
    openUpload();
    phone.tapImage("commentbtn.png");
    phone.type("Half a thought");
    tapOutside();
    EXPECT_FALSE(phone.seesImage("sendComment.png"));

    press("mod_spam", "Comment 1");
    phone.tap("Warn user");
    phone.type("behave");
    // A drag on the page, unlike a tap, leaves the bar open, so the warning can still be sent
    // after it.
    phone.drag({100, 250}, {100, 200});
    phone.tapImage("sendComment.png");
    phone.tap("Ok");
    phone.scrollTo("@Sam, behave");
    EXPECT_TRUE(phone.sees("(Warning)"));

    // The phone and the community are each moved on by ten seconds, so that the next comment is
    // not too early by either clock.
    phone.wait(10s);
    community.advance(10s);
    phone.tapImage("commentbtn.png");
    phone.tapImage("sendComment.png");
    // The draft from before the warning comes back whole, and the warning's mark must not stick to
    // it.
    EXPECT_EQ(sent("addComment", "comment"), "Half a thought");
    EXPECT_EQ(sent("addComment", "isWarning"), "no");
    EXPECT_EQ(phone.alert().title, "Posted!");
}

// Typed and sent by a quick hand, a posting's reply can come before the reports of its last keystrokes. They may bring
// the posted text back neither into the box nor into a draft, whatever the target was.
TEST_F(WritingComments, TheNextCommentHoldsOnlyWhatIsTypedAfterAPosting) {
    community.setAppInfo("commentExhaustTime", 0);
    community.makeModerator(me);
    community.comment(me, upload, "Mine");
    addComments(1);
    openUpload();
    const auto openWarning = [&] {
        press("mod_spam", "Comment 1");
        phone.tap("Warn user");
    };
    struct Target {
        const char* kind;
        std::function<void()> open;
        std::function<void()> reopen;
        const char* counterOnReopening;  // Of its draft as it was at first, or for an edit of the posted text.
    };
    const auto openComment = [&] { phone.tapImage("commentbtn.png"); };
    // The counters follow from the text expected in the box. An emptied comment leaves 500, the
    // posted edit "Posted as an edit" has 17 characters and leaves 483, and a warning that holds
    // just "@Sam, " leaves 494. The edit is reopened under its new text, since "Mine" is gone by
    // then.
    const std::vector<Target> targets{
        {"a comment", openComment, openComment, "500 characters left"},
        {"an edit", [&] { press("edit", "Mine"); }, [&] { press("edit", "Posted as an edit"); }, "483 characters left"},
        {"a warning", openWarning, openWarning, "494 characters left"},
    };
    for (const auto& [kind, open, reopen, counterOnReopening] : targets) {
        SCOPED_TRACE(kind);
        open();
        const QString posted = QString("Posted as %1").arg(kind);
        replaceTextAtOnce(posted);
        // The tap on send comes within a frame of the typing, so the reports of the last
        // keystrokes can still be on their way when the reply arrives.
        phone.tapWithinAFrame(phone.pointOfImage("sendComment.png"));
        EXPECT_EQ(sent("addComment", "comment"), posted);
        phone.tap("Ok");
        // Where it was seen, a tap on the page came before the bar was opened again.
        phone.scrollTo("Turn left at the spawn.");
        phone.tap("Turn left at the spawn.");

        reopen();
        EXPECT_TRUE(phone.sees(counterOnReopening));
        // Changes from the reopened target to a plain new comment. That draft has to be empty as
        // well, whichever target the posting was for.
        tapOutside();
        phone.tapImage("commentbtn.png");
        EXPECT_TRUE(phone.sees("500 characters left"));
        phone.type("q2");
        phone.tapImage("sendComment.png");
        // Compared with the whole text sent, so a remnant of the earlier posting in front of or
        // behind "q2" would fail here.
        EXPECT_EQ(sent("addComment", "comment"), "q2");
        phone.tap("Ok");
    }
}

TEST_F(WritingComments, ATapOutsideKeepsEveryKeystrokeInTheDraft) {
    openUpload();
    phone.tapImage("commentbtn.png");
    typeText("Half");
    // The tap follows the typing within a frame. If closing the bar dropped keystrokes not yet
    // reported, the counter below would show more than 496, which is 500 less the four letters.
    phone.tapWithinAFrame({100, 150});
    phone.settle();
    EXPECT_FALSE(phone.seesImage("sendComment.png"));

    phone.tapImage("commentbtn.png");
    EXPECT_TRUE(phone.sees("496 characters left"));
    phone.tapImage("sendComment.png");
    EXPECT_EQ(sent("addComment", "comment"), "Half");
}

TEST_F(WritingComments, ChecksTheTextBeforeSendingIt) {
    phone.launch();
    // With the comments held back, a text that passes the other checks still meets an objection,
    // so nothing can be sent from the table of cases.
    wire().hold("fetchComments");
    phone.tap("Floating islands");
    phone.tapImage("commentbtn.png");
    // Each case gets one step further than those before it. Blanks and line breaks count as empty.
    // 250 times "é" is 500 bytes, and the added "!" makes 501, one too many. Without it the length
    // is just allowed, and the next check objects.
    const std::vector<std::pair<QString, QString>> cases{
        {"   ", "You forgot to write a comment."},
        {"\n \n", "You forgot to write a comment."},
        {QString(250, u'é') + '!', "Your comment can be a maximum of 500 characters long."},
        {QString(250, u'é'), "Please wait for the comments section to load."},
    };
    for (const auto& [text, objection] : cases) {
        send(text);
        expectAlert("", objection);
        phone.tapAt({100, screenHeight() - 60});
    }
    wire().release("fetchComments");
    // Sets the last comment to this very moment, so that of all the checks only the one on haste
    // is left to object.
    appdata().last_comment = unixTime();
    send("Again");
    EXPECT_TRUE(phone.alert().message.startsWith("You are too fast. Please try again in "));
    phone.tap("Ok");
    EXPECT_TRUE(phone.seesImage("sendComment.png"));
    EXPECT_THAT(wire().requests("addComment"), IsEmpty());
}

TEST_F(WritingComments, KeepsTheTextUntilTheServerHasTakenIt) {
    openUpload();
    phone.tapImage("commentbtn.png");
    phone.type("Precious words");
    // The last two replies are no proper confirmation: one says "Posted" and nothing more, the
    // other is no JSON at all. Both must count as failures and leave the text in the box.
    const std::vector<std::pair<QByteArray, QString>> refusals{
        {R"({"type":"Blocked"})", "Blocked"},
        {R"({"type":"Profanity"})", "Profanity detected"},
        {R"({"type":"Posted"})", "Oops!"},
        {"<html>", "Oops!"},
    };
    for (const auto& [reply, title] : refusals) {
        wire().answer("addComment", reply);
        phone.tapImage("sendComment.png");
        EXPECT_EQ(phone.alert().title, title);
        phone.tap("Ok");
    }

    wire().restore("addComment");
    wire().hold("addComment");
    // While this posting is held, a tap outside must not close the bar. The text is still at stake
    // until the reply is there.
    phone.tapImage("sendComment.png");
    tapOutside();
    EXPECT_TRUE(phone.seesImage("emptySendComment.png"));
    wire().release("addComment");
    phone.settle();
    EXPECT_EQ(phone.alert().title, "Posted!");
    // The text was typed once and has been through four refusals, and it still goes out unchanged.
    EXPECT_EQ(sent("addComment", "comment"), "Precious words");
}

}  // namespace
}  // namespace tollundra
