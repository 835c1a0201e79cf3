/*
 * Journeys through reading, sorting, voting on and moderating the comments of an upload. Comments
 * are put on the server directly, the page is opened either from the list or as another screen
 * would open it, and the checks compare what is shown with the offset and page size of the last
 * request. That offset has to follow each comment that is removed or arrives, or the next page
 * would skip or repeat some. Holding, failing or replacing replies brings out the cases where an
 * answer comes late, not at all or unreadable.
 */
#include "core/navigation.h"
#include "core/records/upload_record.h"
#include "journeys/uploadpage/comments_journey.h"
#include "platform/native/activity_indicator.h"
#include "protocol/share_code.h"

namespace tollundra {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class ReadingComments : public CommentsJourney {
protected:
    // As a screen that asks for a first page of `pop` comments opens it, the reports screen for one.
    void openUploadAsking(int pop, std::optional<qint64> highlighted = {}) {
        // The app has to be running before the jump. The upload's record is fetched from the
        // server and handed over with the jump, as the page reads it from there; the comment to
        // show travels in the record itself.
        phone.launch();
        const QJsonObject reply = community.call("get_specific_seed", {{"seedid", upload}}).object();
        const auto page = std::make_shared<ListPage>(parseListPage(reply).value());
        page->records.front()->commentid = highlighted;
        phone.jumpTo(screens::kSeed,
                     [&] { creator::update({.listPos = 0, .pageTable = page, .pop = pop, .start = 0, .which = 0}); });
    }

    // By the last request for comments.
    static void expectAsked(int start, int pop) {
        EXPECT_EQ(sent("fetchComments", "start"), start);
        EXPECT_EQ(sent("fetchComments", "pop"), pop);
    }
};

TEST_F(ReadingComments, PagesOnWithoutSkippingAfterAFailureOrARemoval) {
    community.makeModerator(me);
    addComments(65);
    openUpload();
    // Of 65 comments the first 30 are loaded, and removing one leaves 29. On the server Comment 31
    // has moved up to offset 29, so asking from 30 would skip it.
    press("mod_spam", "Comment 1");
    phone.tap("Remove comment");
    EXPECT_FALSE(phone.sees("Comment 1"));

    wire().fail("fetchComments");
    phone.scrollTo("Comment 30");
    // A page that fails to load raises no alert; scrolling on asks for it again.
    EXPECT_EQ(phone.alert(), Alert());
    wire().restore("fetchComments");
    phone.scrollTo("Comment 31");
    EXPECT_EQ(sent("fetchComments", "start"), 29);
    phone.scrollTo("Comment 65");
}

// Every request carries the running offset: the next older page starts after the comments that are shown.
TEST_F(ReadingComments, TheOffsetFollowsTheCommentsThatComeAndGo) {
    community.makeModerator(me);
    addComments(65);
    openUpload();
    phone.tapImage("comments_newest.png");
    press("mod_spam", "Comment 1");
    phone.tap("Remove comment");
    // Forgetting the earlier requests makes sure that the next one seen is the periodic look for
    // newer comments.
    wire().clear();
    phone.wait(5s);
    EXPECT_EQ(sent("fetchComments", "ageOfComments"), "newer");
    // The removal has taken the offset from 0 to -1. "Fresh" brings it back to 0, so the older
    // page starts at 0 + 30 = 30, which is where Comment 31 then stands.
    EXPECT_EQ(sent("fetchComments", "start"), -1);

    community.comment(sam, upload, "Fresh");
    phone.wait(5s);
    EXPECT_TRUE(phone.sees("Fresh"));
    phone.scrollTo("Comment 31");
    expectAsked(30, 30);

    phone.scrollToImage("comments_topRated.png");
    phone.tapImage("comments_topRated.png");
    expectAsked(0, 30);
}

// As when every comment that had been loaded was removed before going deeper: the way back asks for none.
TEST_F(ReadingComments, AnEmptyPageSaysThereAreNoneEvenWithMoreToCome) {
    addComments(5);
    openUploadAsking(0);
    EXPECT_EQ(sent("fetchComments", "pop"), 0);
    EXPECT_TRUE(phone.sees("Be the first to comment this upload!"));
    // An empty first page must not be taken for the end of the list, or these five would never
    // load.
    phone.scrollTo("Comment 5");
    EXPECT_FALSE(phone.sees("Be the first to comment this upload!"));
}

// The reports screen opens the page with a first page long enough to reach the reported comment.
TEST_F(ReadingComments, ASortChangeStartsAgainWithTheFirstPageThePageWasOpenedWith) {
    addComments(65);
    openUploadAsking(60);
    phone.scrollTo("Comment 61");
    // The long first page is a single exception: the next one starts at 60 but asks for the usual
    // 30.
    expectAsked(60, 30);
    phone.scrollToImage("comments_newest.png");
    phone.tapImage("comments_newest.png");
    expectAsked(0, 60);
}

TEST_F(ReadingComments, ComingBackFromADeeperScreenRestoresThePlaceInOneRequest) {
    const qint64 other = community.addUpload({.title = "Lava lake", .owner = sam});
    const QString link = shareLink(QString::number(other));
    community.comment(sam, upload, link);
    // These 40 are newer than the link, which makes it the 41st comment and puts it on the second
    // page.
    addComments(40);
    openUpload();
    phone.scrollTo(link);
    const QPointF place = phone.pointOf(link);
    phone.tap(link);
    phone.tap("Lava lake");
    EXPECT_TRUE(phone.sees("Be the first to comment this upload!"));

    // With the log cleared, the way back must show a single request for comments covering both
    // pages, and none for the list of uploads further back.
    wire().clear();
    phone.tapImage("back.png");
    EXPECT_THAT(wire().requests("fetchComments"), SizeIs(1));
    EXPECT_NEAR(phone.pointOf(link).y(), place.y(), 1);
    phone.tapImage("back.png");
    EXPECT_EQ(phone.screen(), screens::kSeedList);
    EXPECT_THAT(wire().requests("getSeeds"), IsEmpty());
}

TEST_F(ReadingComments, APageOpenedForOneCommentShowsItUnderTheButtons) {
    addComments(20);
    const qint64 wanted = community.comment(sam, upload, "Wanted");
    // The wanted comment is the 36th, within the first 60. The 20 older ones below it leave room
    // to scroll it up to the buttons.
    addComments(35);
    openUploadAsking(60, wanted);
    EXPECT_NEAR(phone.pointOf("Wanted").y(), phone.pointOfImage("commentbtn.png").y() + 48, 5);
}

TEST_F(ReadingComments, NewestRefreshesAndIsRemembered) {
    openUpload();
    // Under the default sort the page does not look for newer comments by itself, so the opening
    // request stays the only one.
    phone.wait(6s);
    EXPECT_THAT(wire().requests("fetchComments"), SizeIs(1));

    phone.tapImage("comments_newest.png");
    community.comment(sam, upload, "Early");
    community.comment(sam, upload, "Late");
    phone.wait(5s);
    phone.scrollTo("Early");
    EXPECT_LT(phone.pointOf("Late").y(), phone.pointOf("Early").y());
    EXPECT_FALSE(phone.sees("Be the first to comment this upload!"));

    phone.restart();
    phone.tap("Floating islands");
    EXPECT_EQ(sent("fetchComments", "commentsSort"), "Newest");
    wire().clear();
    wire().hold("fetchComments");
    // Looks for newer comments come about every 5 seconds, so 16 seconds have room for three;
    // while one is unanswered no other may be sent.
    phone.wait(16s);
    EXPECT_THAT(wire().requests("fetchComments"), SizeIs(1));
}

TEST_F(ReadingComments, AReplyForTheFormerSortIsDropped) {
    const qint64 id = community.comment(sam, upload, "Removed meanwhile");
    phone.launch();
    wire().hold("fetchComments");
    phone.tap("Floating islands");
    EXPECT_TRUE(phone.seesPart("Loading comments."));
    // The deletion tells the two replies apart: the first request left while the comment existed,
    // the second after it was gone.
    community.call("deleteComment", {{"commentid", id}}, sam);
    phone.tapImage("comments_newest.png");
    wire().release("fetchComments");
    phone.settle();
    EXPECT_TRUE(phone.sees("Be the first to comment this upload!"));
    EXPECT_FALSE(phone.sees("Removed meanwhile"));
}

TEST_F(ReadingComments, AVoteTurnsOverIsTakenBackAndIsUndoneOnlyWhenBlocked) {
    addComments(1);
    openUpload();
    press("upvote-gray", "Comment 1");
    // The downvote replaces the upvote, so the score ends at -1 and not at 0.
    press("downvote-gray", "Comment 1");
    EXPECT_TRUE(phone.sees("-1"));
    EXPECT_FALSE(phone.seesImage("upvote.png"));

    wire().answer("voteComment", "Blocked");
    press("downvote", "Comment 1");
    // Pressing the active arrow again takes the vote back, which is sent as 0. The refusal then
    // restores both the score and the arrow.
    EXPECT_EQ(sent("voteComment", "vote"), 0);
    expectAlert("Blocked", "The uploader has blocked you from voting on comments in their uploads.");
    EXPECT_TRUE(phone.sees("-1"));
    EXPECT_TRUE(phone.seesImage("downvote.png"));

    wire().answer("voteComment", "<html><title>Bad gateway</title></html>");
    press("downvote", "Comment 1");
    expectConnectionAlert();
    EXPECT_FALSE(phone.seesImage("downvote.png")) << "A failed vote stays as shown";
}

TEST_F(ReadingComments, RefusesVotesOnArchivedCommentsAndAFourthQuickDownvote) {
    // The limit is set here so that the wait named below can be told: shortly after the third
    // downvote, a little less than 600 is left.
    community.setAppInfo("downvoteExhaustTime", 600);
    community.comment(sam, upload, "Ancient");
    // Fifteen days put this comment just past the two-week limit, while those added afterwards are
    // new.
    community.advance(std::chrono::days(15));
    addComments(4);
    openUpload();
    for (const char* message : {"Comment 1", "Comment 2", "Comment 3", "Comment 4"}) press("downvote-gray", message);
    EXPECT_TRUE(phone.alert().message.startsWith("You are downvoting comments too fast. Please try again in 59"));
    phone.tap("Ok");
    // Taking one downvote back makes room for another, so Comment 4 can now be voted down.
    press("downvote", "Comment 3");
    press("downvote-gray", "Comment 4");
    press("upvote-gray", "Ancient");
    expectAlert("Comment archived", "This comment is older than 2 weeks and can not be upvoted.");
    // Three downvotes, one taken back and one more make five. The fourth quick downvote and the
    // archived comment were refused without a request.
    EXPECT_THAT(wire().requests("voteComment"), SizeIs(5));
    // The server keeps the same limit, and so has refused none of them.
    EXPECT_THAT(community.log().filter("429 "), IsEmpty());
}

TEST_F(ReadingComments, WithoutALogInEveryButtonOnlyOffersIt) {
    signOut();
    addComments(1);
    phone.launch();
    phone.tap("OK");
    phone.tap("Floating islands");
    for (const char* image : {"upvote-gray", "reply", "spam"}) {
        press(image, "Comment 1");
        phone.tap("Nevermind");
    }
    phone.tapImage("commentbtn.png");
    phone.tap("Nevermind");
    EXPECT_FALSE(phone.seesImage("sendComment.png"));
    EXPECT_THAT(wire().requests("voteComment"), IsEmpty());
}

TEST_F(ReadingComments, AModeratorFlagsTheAuthorAndKeepsACommentThatCouldNotBeRemoved) {
    community.makeModerator(me);
    addComments(1);
    openUpload();
    const auto choose = [this](const QString& label) {
        press("mod_spam", "Comment 1");
        phone.tap(label);
    };
    choose("Flag user");
    expectAlert("Flagged!", "The user has successfully been flagged.");
    // An answer that the app does not know must be reported as an error and not pass for success.
    wire().answer("flagUser", "Pardon?");
    choose("Flag user");
    EXPECT_TRUE(phone.alert().message.contains("when flagging this user"));
    phone.tap("Ok");

    wire().fail("mod_reportSpam");
    choose("Remove comment");
    expectConnectionAlert();
    EXPECT_FALSE(isActivityIndicatorShown());
    EXPECT_TRUE(phone.sees("Comment 1"));
}

TEST_F(ReadingComments, TheOptionsBlockTheAuthorAndTheNicknameOpensTheProfile) {
    addComments(1);
    openUpload();
    phone.scrollTo("Comment 1");
    phone.tap("Sam");
    EXPECT_EQ(phone.screen(), screens::kProfile);
    phone.tapImage("back.png");
    press("spam", "Comment 1");
    EXPECT_THAT(phone.alert().buttons, ElementsAre("Block user", "Ignore user", "Report comment", "Cancel"));
    phone.tap("Block user");
    phone.tap("Save");
    // Sam's comment on an upload of the blocking player is refused by the server, which shows that
    // the block was really saved.
    const qint64 mine = community.addUpload({.owner = me});
    EXPECT_EQ(community.call("addComment", {{"seedid", mine}, {"comment", "Hi"}}, sam).object()["type"], "Blocked");
}

}  // namespace
}  // namespace tollundra
