/*
 * Journeys of a moderator through the tools on an upload's page: flagging, reporting, converting,
 * moving and warning. The fixture grants the role before the app is launched, then walks the
 * nested menus by label and turns the picker wheels by dragging. Most journeys change something,
 * leave the page or let a request fail, and then use the same tool again, since the page has to
 * remember what was done and stay usable. A separate check covers the rule for which seeds count
 * as text.
 */
#include "core/text/profanity.h"
#include "journeys/uploadpage/comments_journey.h"
#include "uploadpage/moderation/text_seed.h"

namespace tollundra {
namespace {

class Moderating : public CommentsJourney {
protected:
    Moderating() { community.makeModerator(me); }

    // Each label opens the next menu or carries out the action, so the path must follow the order
    // of the menus.
    void choose(const QStringList& path) {
        phone.tapImage("mod_report_seed.png");
        for (const QString& choice : path) phone.tap(choice);
    }

    // Turns the slot's wheel by that many labels.
    void pick(const QString& slot, int steps = 0) {
        phone.tapImage("moveupload_" + slot + ".png");
        const QPointF band(60, screenHeight() - 111);
        // One label is 36 points high. A positive count drags upwards to later labels, and -1
        // drags 36 points down to the label before. With zero steps the wheel's current label is
        // taken as it stands.
        if (steps != 0) phone.drag(band, band - QPointF(0, 36 * steps));
        phone.tapImage("pickerWheel-doneBtn.png");
    }
};

TEST(TextSeed, OnlyWordsInSectionsWithSeedsAreConvertible) {
    // Surrounding spaces, a sign, an exponent, a bare fraction and hexadecimal all still count as
    // numbers. The texts below include "1e" and "0x", which begin like numbers but lack the digits
    // to complete them.
    for (const char* number : {"42", " -7 ", "+1.5e3", ".5", "0x1F"}) {
        EXPECT_FALSE(uploadpage::isConvertible({.seed = number, .category = "Seeds"})) << number;
    }
    for (const char* text : {"glacier", "12 34", "1e", "0x", "-"}) {
        EXPECT_TRUE(uploadpage::isConvertible({.seed = text, .category = "Seeds"})) << text;
    }
    EXPECT_FALSE(uploadpage::isConvertible({.seed = "glacier", .category = "Forum"}));
}

TEST_F(Moderating, ChangesOutlastAVisitToTheUploadersProfile) {
    openUpload();
    choose({"Flag upload"});
    phone.tapPart("Fill in a reminder");
    phone.type("Repost?");
    phone.tapImage("notice-save.png");
    expectAlert("Flagged!", "The upload has successfully been flagged.");
    EXPECT_EQ(sent("flagUpload", "notice"), "Repost?");
    choose({"Upload options", "Report upload"});
    expectAlert("", "Upload reported.");
    choose({"Upload options", "Convert seed", "Yes"});
    phone.tap("Ok");
    EXPECT_THAT(sightings(isText(profanity::convert("Floating islands"))), testing::SizeIs(2));

    // Going to another screen and back shows that the flag, the conversion and the report are
    // remembered beyond the visit in which they were made.
    phone.tap("Olivia");
    phone.tapImage("back.png");
    EXPECT_TRUE(phone.seesImage("flagged-small.png"));
    choose({"Flag upload"});
    expectAlert("Unflagged!", "The upload has successfully been unflagged.");
    EXPECT_FALSE(phone.seesImage("flagged-small.png"));
    choose({"Upload options"});
    EXPECT_FALSE(phone.sees("Convert seed"));
    // The same entry now takes the report back, and this time it asks first.
    phone.tap("Report upload");
    phone.tap("Yes");
    expectAlert("", "The upload report has been removed.");
}

TEST_F(Moderating, AFailedRequestLeavesThePageUsable) {
    openUpload();
    for (const char* action : {"report_seed", "update_seed_id"}) wire().fail(action);
    choose({"Upload options", "Report upload"});
    expectConnectionAlert();
    choose({"Upload options", "Convert seed", "Yes"});
    expectConnectionAlert();
    // Warning the user last shows that the two failures before it have not blocked the page.
    choose({"Warn user"});
    send("Mind the rules");
    EXPECT_THAT(community.notificationsOf(olivia), testing::Contains("Mind the rules"));
}

TEST_F(Moderating, AMoveNeedsThreeChoicesInOrderAndADifference) {
    openUpload();
    choose({"Upload options", "Move upload"});
    // The platform's wheel stays shut as long as no category has been chosen.
    phone.tapImage("moveupload_platform.png");
    EXPECT_FALSE(phone.seesImage("pickerWheel-doneBtn.png"));
    // Picking with no steps confirms what each wheel shows at first, which is where the upload
    // already is.
    for (const char* slot : {"category", "platform", "version"}) pick(slot);
    phone.tapImage("move.png");
    expectAlert("Error", "At least one option must be different to move the upload.");
    // Another platform empties the version chosen before, so the form is incomplete again until a
    // version is picked.
    pick("platform", -1);
    phone.tapImage("move.png");
    expectAlert("Error", "You must fill in all the fields before moving the upload.");

    phone.tapImage("moveupload_version.png");
    phone.tap("1.6");
    // A tap outside the wheel closes it and keeps the label; the final check finds version 1.6 on
    // the server.
    phone.tapAt({20, 100});
    wire().fail("moveUpload");
    phone.tapImage("move.png");
    expectConnectionAlert();
    // The choices outlive the failed request, so a second tap on the button is enough.
    wire().restore("moveUpload");
    phone.tapImage("move.png");
    EXPECT_EQ(phone.alert().title, "Success!");
    phone.tap("Ok");
    EXPECT_FALSE(phone.sees("Move upload"));

    phone.tap("Olivia");
    phone.tapImage("back.png");
    choose({"Upload options", "Move upload"});
    expectAlert("Already moved", "The upload has already been moved by a moderator.");
    const QJsonValue moved = community.call("get_specific_seed", {{"seedid", upload}}).object().value("seeds")[0];
    EXPECT_EQ(moved["platform"].toString() + ' ' + moved["version"].toString(), "PC 1.6");
}

TEST_F(Moderating, TheMovePanelWaitsForTheUploadsState) {
    phone.launch();
    // Holding this reply lets the menu be used before the page knows the upload's state. Once it
    // arrives, the panel opens without another tap.
    wire().hold("getUserUploadData");
    phone.tap("Floating islands");
    choose({"Upload options", "Move upload"});
    EXPECT_EQ(phone.alert().title, "Checking status");
    wire().release("getUserUploadData");
    phone.settle();
    EXPECT_TRUE(phone.sees("Current section"));
    phone.tapImage("cancel.png");
    EXPECT_FALSE(phone.sees("Current section"));
}

TEST_F(Moderating, AFlaggedUploadStaysListedAcrossTheFlaggedUsers) {
    community.call("flagUpload", {{"seedid", upload}, {"notice", "Repost?"}}, me);
    phone.launch();
    phone.chooseFromMenu("My profile");
    phone.tap("Flagged content");
    phone.tap("Floating islands");
    phone.tapImage("back.png");
    // Switching to the flagged users and back must keep the list of uploads, and must not add a
    // step to the way back to the profile.
    phone.tapImage("flaggedusers.png");
    EXPECT_FALSE(phone.sees("Floating islands"));
    phone.tapImage("flaggeduploads.png");
    EXPECT_TRUE(phone.sees("Floating islands") && phone.seesPart("Repost?"));
    phone.tapImage("back.png");
    EXPECT_EQ(phone.screen(), screens::kProfile);
}

}  // namespace
}  // namespace tollundra
