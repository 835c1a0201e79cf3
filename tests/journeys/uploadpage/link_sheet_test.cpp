/*
 * Journeys through the sheet that opens when a comment holding several links is tapped. The
 * fixture posts one comment as Sam, opens the upload and taps that text; a test then follows
 * entries of the sheet and checks alerts, the screen reached and the requests sent. Canned, failed
 * and real server replies take turns, to show that a dead link leaves the sheet in place.
 */
#include "journeys/uploadpage/comments_journey.h"
#include "platform/native/activity_indicator.h"
#include "protocol/share_code.h"

namespace tollundra {
namespace {

using testing::SizeIs;

class LinkSheet : public CommentsJourney {
protected:
    void openSheetOf(const QStringList& links) {
        text_ = "See " + links.join(' ');
        community.comment(sam, upload, text_);
        openUpload();
        tapText();
    }

    void tapText() {
        phone.scrollTo(text_);
        phone.tap(text_);
    }

private:
    // Kept so that tapText can open the sheet again after it was closed; openSheetOf has to run
    // first to fill it.
    QString text_;
};

TEST_F(LinkSheet, LooksTitlesUpOnceAndOpensAProfile) {
    // A title of 47 characters is cut to 44 and three dots.
    const qint64 other = community.addUpload({.title = QString(47, u'x')});
    openSheetOf({shareLink(QString::number(other)), "Tollundra://U/olivia"});
    EXPECT_TRUE(phone.sees(QString(44, u'x') + "..."));

    // A tap beside the sheet closes it. Opening it again must reuse the title already found, hence
    // still a single request.
    phone.tapAt({100, 200});
    EXPECT_FALSE(phone.sees("Upload links"));
    tapText();
    EXPECT_THAT(wire().requests("get_upload_name_by_id"), SizeIs(1));

    phone.tap("Tollundra://U/olivia");
    EXPECT_EQ(phone.screen(), screens::kProfile);
    phone.tapImage("back.png");
    EXPECT_EQ(phone.screen(), screens::kSeed);
}

TEST_F(LinkSheet, StaysOpenWhenALinkLeadsNowhere) {
    openSheetOf({shareLink("999"), "tollundra://@nobody", "tollundra://x"});
    expectAlert("Invalid seed link", "The seed link provided is invalid and doesn't lead to an upload or user.");
    phone.tap("tollundra://x");
    phone.tap("Unknown upload");
    expectAlert("Oops!", "Seems like this upload does not exist. Perhaps the seed link is wrong?");
    phone.tap("Unknown user");
    expectAlert("Oops!", "There doesn't seem to be a user with this usertag. Perhaps the usertag was misspelled?");
    // A reply that is no JSON ends in the same alert as an unknown usertag.
    wire().answer("getUserByUsertag", "<html><title>Bad gateway</title></html>");
    phone.tap("Unknown user");
    expectAlert("Oops!", "There doesn't seem to be a user with this usertag. Perhaps the usertag was misspelled?");

    wire().fail("get_specific_seed");
    phone.tap("Unknown upload");
    expectConnectionAlert();
    // The failure raises one alert, with no second one queued behind it.
    EXPECT_EQ(phone.alert(), Alert());
    EXPECT_FALSE(isActivityIndicatorShown());
    EXPECT_TRUE(phone.sees("Upload links"));
}

TEST_F(LinkSheet, AsksTheVideoServiceForAVideosTitle) {
    community.comment(sam, upload, shareLink("good") + ' ' + shareLink("bad"));
    openUpload();
    // The JSON follows 28 other characters and ends in a bracket and semicolon, so the title
    // appears only if both are cut away and its entity is decoded.
    wire().answer("videos/good", QByteArray(28, ' ') + R"({"entry":{"title":{"$t":"Caves &amp; cliffs"}}})" + ");");
    wire().answer("videos/bad", "<domain>GData</domain><code>InvalidRequestUriException</code>Invalid id", 400);
    phone.scrollToImage("reply.png");
    phone.tapPart(shareLink("good"));
    expectAlert("Invalid seed link", "The seed link provided is invalid and doesn't lead to an upload.");
    EXPECT_TRUE(phone.sees("Caves & cliffs"));
}

}  // namespace
}  // namespace tollundra
