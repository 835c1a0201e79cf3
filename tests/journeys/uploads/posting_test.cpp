/*
 * Takes the window for posting an upload from an empty form to the finished upload and through the
 * ways in which it can refuse or fail. The fixture launches the phone once, opens the window and
 * fills in a seed, and the tests then change one circumstance each. Sending runs through a fixed
 * path: the form's checks, a reminder for seeds, the upload's data and then its pictures one by
 * one. Requests are held to look at the states in between, and a draft on the disk carries the
 * form over a restart. Alerts are read and dismissed in order, since one left open would take the
 * next tap.
 */
#include "core/app_data.h"
#include "core/app_info.h"
#include "core/globals.h"
#include "core/records/upload_record.h"
#include "framework/screen/screen.h"
#include "journeys/support/journey.h"
#include "journeys/support/posting_steps.h"
#include "platform/device/idle_timer.h"
#include "platform/input/pointer.h"
#include "platform/native/activity_indicator.h"
#include "platform/time/timers.h"
#include "protocol/upload_form.h"
#include "support/full_disk.h"
#include "support/test_pictures.h"
#include "uploads/posting/rate_limit.h"

namespace tollundra::uploads {
namespace {

using namespace upload_form;
using testing::IsEmpty;
using testing::SizeIs;

// Holds the steps shared by the tests. One that launches the phone itself must open the window by
// openUploadWindow and not by open, which would launch a second time.
class PostingJourney : public Journey {
protected:
    // The exchange sets the flag and returns its old value, so the phone is launched on the first
    // call and later calls just open the window.
    void open(const QString& category = "Seeds", const QString& platform = "iOS") {
        if (!std::exchange(isLaunched_, true)) phone.launch();
        openUploadWindow(phone, category, platform);
    }

    // Leaves version and world type at their defaults, with which the form is complete. Sending it
    // brings up the reminder first and posts after that has been answered.
    void fillInSeed(const QString& seed = "Glacier") {
        open();
        addPicture(phone, 1, photo);
        describe(phone, "Cold.");
        fillIn(phone, "Enter seed id", seed);
    }

    void send() { phone.tapImage("send.png"); }

    // The alert in front as "title: message", which is then dismissed.
    std::string dismiss() {
        // Copied before the tap, because the alert is gone afterwards. An alert without a title
        // gives a text that begins with ": ", which is how some of the expectations below start.
        const Alert alert = phone.alert();
        if (!alert.buttons.isEmpty()) phone.tap(alert.buttons.front());
        return (alert.title + ": " + alert.message).toStdString();
    }

    // Gives the first alert that sending brings up. For a complete seed that is the reminder and
    // not the outcome.
    std::string complaint() {
        send();
        return dismiss();
    }

    // Settles after the release, so that the replies have been dealt with before the next check.
    void release(const QString& pattern) {
        wire().release(pattern);
        phone.settle();
    }

    // The caption under the side menu's uploads shortcut, such as "2 Uploads".
    QString uploadsCaption() const {
        const QStringList texts = phone.texts();
        // The number stands in a text of its own just before the word. A word in first place has
        // nothing before it, so that case is sorted out together with the missing word before
        // std::prev is used.
        const auto word =
            std::ranges::find_if(texts, [](const QString& text) { return text == "Upload" || text == "Uploads"; });
        return word == texts.begin() || word == texts.end() ? QString() : *std::prev(word) + ' ' + *word;
    }

    // Reads the record that the open page was given, for values that the screen does not show as
    // plain text.
    static std::shared_ptr<UploadRecord> openedUpload() {
        return creator::getSceneProperties().pageAs<ListPage>()->records.at(0);
    }

    const QByteArray photo = pictureBytes({200, 100});
    const QByteArray skin = pictureBytes({64, 32}, "png");
    const QByteArray hugePhoto = pictureBytes({4200, 300});

private:
    // Set by open alone. A launch made directly by a test goes unnoticed here.
    bool isLaunched_ = false;
};

TEST_F(PostingJourney, ASeedWithThreePhotosIsPostedAndSeenOnAnotherPhone) {
    phone.launch();
    phone.tapImage("upload.png");
    EXPECT_TRUE(phone.sees("PE seed upload"));
    addPicture(phone, 1, photo);
    addPicture(phone, 2, hugePhoto);
    // Slot 3 is left empty. The pictures are numbered without the gap when they are sent, so the
    // one from slot 4 goes out as number 3.
    addPicture(phone, 4, photo);
    // A picture that is too large is shrunk by way of the image host, and this shows that it was
    // deleted there again.
    EXPECT_EQ(wire().last("imagehost/3/image/").method, HttpMethod::Delete);
    fillIn(phone, "Enter seed id", "Glacier");
    phone.tap("PE 0.10");
    phone.tap("Flat");
    describe(phone, "Très froid");
    EXPECT_TRUE(phone.sees("Available"));
    EXPECT_TRUE(phone.sees("Characters: 4489"));

    // Keeps the upload halfway, with the data sent and the three pictures waiting. That is one
    // request of four, which fits the 25% shown. The device must not go to sleep in this state.
    wire().hold("upload/image");
    send();
    EXPECT_EQ(phone.alert().title, "Reminder");
    phone.tap("Ok");
    EXPECT_TRUE(phone.sees("Uploading image 1"));
    EXPECT_TRUE(phone.sees("25%"));
    EXPECT_TRUE(idleTimer().isSuspended());
    EXPECT_EQ(wire().last("upload/image").headers["IMAGENR"], "3");
    // The second request carries the picture that was 4200 wide, now brought down to 1024.
    EXPECT_EQ(QImage::fromData(wire().requests("upload/image").at(1).body).width(), 1024);

    release("upload/image");
    EXPECT_EQ(phone.alert().title, "Upload completed");
    EXPECT_FALSE(idleTimer().isSuspended());
    EXPECT_EQ(globals().uploadsAmount, 1);
    EXPECT_THAT(appdata().last_uploads, SizeIs(1));

    phone.tap("Go to upload");
    EXPECT_TRUE(phone.sees("Très froid"));
    EXPECT_EQ(phone.screen(), screens::kSeed);
    // The new upload is opened as if it had been tapped in the list, so that the back button finds
    // a list to return to and the count of taps goes back to 0.
    EXPECT_EQ(creator::getSceneProperties().prevScene, screens::kSeedList);
    EXPECT_EQ(creator::getSceneProperties().taps, 1);
    EXPECT_EQ(openedUpload()->version, "0.10");
    EXPECT_EQ(openedUpload()->worldType, "Flat");
    EXPECT_EQ(openedUpload()->pictures, 3);
    // Once posted, the draft has served its purpose. Left on the disk, it would be offered at the
    // next opening.
    EXPECT_FALSE(File::documents("uploadcache_Seeds_iOS.txt").exists());
    phone.tapImage("back.png");
    EXPECT_EQ(phone.screen(), screens::kSeedList);
    EXPECT_EQ(creator::getSceneProperties().taps, 0);
    EXPECT_TRUE(phone.sees("Glacier"));

    // A different user's phone has none of this one's records, so the seed it shows must come from
    // the server.
    usePhoneOf(community.addUser("Sam"));
    phone.launch();
    EXPECT_TRUE(phone.sees("Glacier"));
}

TEST_F(PostingJourney, AnOpenMenuKeepsTheUploadsCountCurrent) {
    phone.launch();
    phone.tapImage("categories.png");
    EXPECT_EQ(uploadsCaption(), "0 Uploads");
    // The menu is not opened again between the rounds, so its caption has to change where it
    // stands, from the singular to the plural as well.
    for (const QString& counted : QStringList{"1 Upload", "2 Uploads"}) {
        phone.tap("Post new upload");
        addPicture(phone, 1, photo);
        fillIn(phone, "Enter subject", "Hello");
        describe(phone, "I am back.");
        send();
        phone.tap("Ok");
        EXPECT_FALSE(phone.sees("Upload to followers"));
        EXPECT_EQ(uploadsCaption(), counted);
    }

    // The server's count comes with every log-in, such as the one on coming back to the app.
    community.addUpload({.owner = me});
    phone.resume();
    EXPECT_EQ(uploadsCaption(), "3 Uploads");
}

TEST_F(PostingJourney, ATwelveMegapixelPhotoIsShrunkBeforeItIsShownAndSent) {
    const QByteArray camera = grainyPhotoBytes({4000, 3000});
    fillInSeed();
    // The picture has to weigh more than the limit or it would not be sent to the image host at
    // all. The limit is read after the launch in fillInSeed.
    ASSERT_GT(camera.size(), appInfo().maxImageUploadSize.value_or(0));
    wire().hold("imagehost/");
    addPicture(phone, 2, camera);
    EXPECT_EQ(phone.alert().message, "Image too big. Optimizing..");
    release("imagehost/");
    EXPECT_THAT(nativeAlerts(), IsEmpty());
    EXPECT_FALSE(phone.sees("Tap to add image 2"));
    // The host gets the picture's original bytes, and the shrinking takes place after that.
    EXPECT_EQ(wire().last("imagehost/3/upload").body, camera);

    send();
    phone.tap("Ok");
    EXPECT_EQ(phone.alert().title, "Upload completed");
    const QImage sent = QImage::fromData(wire().requests("upload/image").at(1).body);
    // Both sides shrink by the same factor: 4000 by 3000 times 0.256 gives 1024 by 768.
    EXPECT_EQ(sent.size(), QSize(1024, 768));
}

TEST_F(PostingJourney, SendNamesWhatIsMissingInOrder) {
    open();
    EXPECT_EQ(complaint(), "Missing seed: Please fill in the seed id");
    // The limit of 52 counts UTF-8 bytes. 27 times "é" makes 54 and is refused, while 26 times
    // makes exactly 52 and passes on to the next complaint.
    fillIn(phone, "Enter seed id", QString(27, u'é'));
    EXPECT_EQ(complaint(), "Seed too long: The seed id can be maximum 52 characters long.");
    fillIn(phone, "ééé", QString(26, u'é'));
    EXPECT_EQ(complaint(), "Missing description: Please fill in a description for the seed.");
    describe(phone, "Cold.");
    // Version 0.11 and Infinite are ticked from the start, so these taps untick them. Both are
    // then missing, and the version has to be named first.
    phone.tap("PE 0.11");
    phone.tap("Infinite");
    EXPECT_EQ(complaint(), "Missing version: You forgot to select the game version.");
    phone.tap("PE 0.9");
    EXPECT_EQ(complaint(), "Missing world type: You forgot to select the world type of the seed");
    phone.tap("Old");
    EXPECT_EQ(complaint(), "Missing screenshot: You have to include at least one image of the seed.");
    // None of the complaints may have let a request through.
    EXPECT_THAT(wire().requests("postUpload"), IsEmpty());
}

TEST_F(PostingJourney, AVersionUntickedAsSendIsTappedIsMissedOnceTheReminderIsAnswered) {
    fillInSeed();
    phone.tap("PE 0.10");
    phone.tap("Flat");
    // The box changes a moment after its tap, by which time Send has been tapped.
    for (const QPointF point : {phone.pointOf("PE 0.10"), phone.pointOfImage("send.png")}) {
        pointer().press(point);
        pointer().release(point);
    }
    phone.settle();
    EXPECT_EQ(phone.alert().title, "Reminder");
    // The form was still complete when Send was tapped, so the reminder came. The checks have to
    // run again after its answer to notice the missing version.
    phone.tap("Ok");
    EXPECT_EQ(dismiss(), "Missing version: You forgot to select the game version.");
    EXPECT_THAT(wire().requests("postUpload"), IsEmpty());
}

TEST_F(PostingJourney, ASkinNeedsExactlyOneTextureAndASection) {
    open("Skins", "All");
    EXPECT_THAT(complaint(), testing::StartsWith("Missing skin image"));
    addPicture(phone, 1, skin);
    addPicture(phone, 2, pictureBytes({64, 64}, "png"));
    // The second texture is refused as it is added, without waiting for Send.
    EXPECT_EQ(dismiss(), ": You can only post one skin image file per skin upload.");
    fillIn(phone, "Enter skin name", "Knight");
    describe(phone, "Shiny.");
    EXPECT_EQ(complaint(), "Missing section: You forgot to select the app section to upload to.");

    phone.tap("Creatures");
    send();
    // For a skin, the section chosen in the form travels as the platform.
    EXPECT_EQ(wire().last("postUpload").params[kPlatform], "Creatures");
    // The texture must arrive byte for byte, as shrinking or encoding it again would change it.
    EXPECT_EQ(wire().last("upload/image").body, skin);
    EXPECT_THAT(dismiss(), testing::StartsWith("Upload completed: Thank you for uploading the skin."));
    EXPECT_FALSE(phone.sees("Skins upload"));
}

TEST_F(PostingJourney, AServerMustBeUpAndItsAddressIsNotFiltered) {
    // The entry's key joins the address with port 25565, which the form fills in by itself, so the
    // lookup finds the server marked as offline.
    community.setHostFile("game_servers", QJsonObject{{"play.something.net:25565", QJsonObject{{"online", false}}}});
    open("Servers", "PC");
    addPicture(phone, 1, photo);
    describe(phone, "Friendly.");
    fillIn(phone, "Enter server IP", "play.something.net");
    EXPECT_TRUE(phone.sees("Server is not online or does not exist"));
    EXPECT_THAT(complaint(), testing::StartsWith("Server offline"));

    // The port's field is found by the text in it. With a port that is no number the upload goes
    // through, and the request leaves the port out.
    fillIn(phone, "25565", "abc");
    send();
    EXPECT_EQ(phone.alert().title, "Upload completed");
    EXPECT_EQ(wire().last("postUpload").params[kTitle], "play.something.net");
    EXPECT_FALSE(wire().last("postUpload").params.contains(kPort));
}

TEST_F(PostingJourney, TheFirstPostToFollowersShowsTheGuidelinesAndReachesThemAtOnce) {
    const Player sam = community.addUser("Sam");
    community.follow(sam, me);
    // Uploads are held for approval on this server, yet a post to followers must notify Sam
    // straight away.
    community.setSetting("holdUploadsForApproval", true);
    phone.launch();
    // Without this mark the user counts as someone who has not read the rules, so the guidelines
    // come up when the window opens.
    appdata().tutorials.erase("hasReadUploadRules");
    phone.chooseFromMenu("Post new upload");
    EXPECT_TRUE(phone.sees("Be kind"));
    phone.tapImage("done.png");
    phone.tapImageNear("cross.png", "By:");
    EXPECT_FALSE(phone.seesImage("tutorialInstantApprovals.png"));

    addPicture(phone, 1, photo);
    fillIn(phone, "Enter subject", "Hello");
    describe(phone, "I am back.");
    EXPECT_THAT(complaint(), testing::StartsWith("Upload completed: Thank you for creating the thread."));
    EXPECT_THAT(community.notificationsOf(sam), testing::Contains("Alex uploaded 'Hello'."));

    // On the second visit the form must open directly, without the tutorial picture.
    openUploadWindow(phone, "Private", "All");
    EXPECT_TRUE(phone.sees("Upload to followers"));
    EXPECT_FALSE(phone.seesImage("tutorialInstantApprovals.png"));
}

TEST_F(PostingJourney, ADraftOutlivesTheAppUntilANewOneIsConfirmed) {
    fillInSeed();
    phone.tap("PE 0.9");
    phone.restart();
    open();
    EXPECT_EQ(phone.alert().title, "Draft found");
    // Asking for a new form is not enough to lose the draft. Only the Yes further down clears it,
    // and No leaves title and description in place.
    phone.tap("New");
    phone.tap("No");
    EXPECT_TRUE(phone.sees("Glacier"));
    EXPECT_TRUE(phone.sees("Cold."));
    // The restored version is seen in the request that checks the title, which has to carry the
    // draft's 0.9 and not the default.
    EXPECT_EQ(wire().last("checkSeed").params["version"], "0.9");

    phone.tapImage("cross.png");
    // The check on the draft's title is still out when the form is emptied. Its late verdict must
    // not appear beside the empty field.
    wire().hold("checkSeed");
    open();
    phone.tap("New");
    phone.tap("Yes");
    release("checkSeed");
    EXPECT_TRUE(phone.sees("Enter seed id"));
    EXPECT_FALSE(phone.sees("Available"));
    EXPECT_FALSE(File::documents("uploadcache_Seeds_iOS.txt").exists());
}

TEST_F(PostingJourney, ADraftThatCannotBeSavedSaysSoOnceAndKeepsTheLastSavedOne) {
    fillInSeed();
    {
        // Writing fails for as long as this object lives, so the closing brace ends the shortage.
        const FullDisk full;
        describe(phone, "Warm.");
        EXPECT_THAT(dismiss(), testing::StartsWith("Oops!: Your upload draft could not be saved."));
        phone.tapAt({4, 100});  // The alert took the tap that would have ended the editing.
        fillIn(phone, "Glacier", "Mesa");
        // The second failure to save must be silent, since the user has been told already and
        // would otherwise get an alert with each edit.
        EXPECT_THAT(nativeAlerts(), IsEmpty());
        EXPECT_TRUE(phone.sees("Warm."));
    }
    // A failed save must not damage the file: it still holds the text from before the disk was
    // full. With room again, the next edit is saved as usual.
    EXPECT_THAT(File::documents("uploadcache_Seeds_iOS.txt").read()->toStdString(), testing::HasSubstr("Cold."));
    describe(phone, "Mild.");
    EXPECT_THAT(File::documents("uploadcache_Seeds_iOS.txt").read()->toStdString(), testing::HasSubstr("Mild."));
}

TEST_F(PostingJourney, ADraftsChoicesThatAreNoLongerOfferedFallBack) {
    phone.launch();
    // Writes a draft whose version and world type are positions outside the lists on offer, one
    // too high and one below zero. The form has to take its defaults for them.
    File::documents("uploadcache_Seeds_iOS.txt").write(R"({"title": "Glacier", "version": 9, "worldType": -1})");
    openUploadWindow(phone, "Seeds", "iOS");
    EXPECT_EQ(wire().last("checkSeed").params["version"], "0.11");
    EXPECT_EQ(wire().last("checkSeed").params["worldType"], "Infinite");
}

TEST_F(PostingJourney, SendWaitsForTheNewestCheckAndOffersTheDuplicate) {
    const qint64 existing = community.addUpload({.title = "Mesa", .worldType = "Infinite"});
    fillInSeed();
    // The verdict on the new title is held back. Send must wait for it behind the activity
    // indicator and neither post on the old verdict nor give up.
    wire().hold("checkSeed");
    fillIn(phone, "Glacier", "Mesa");
    send();
    EXPECT_TRUE(isActivityIndicatorShown());

    release("checkSeed");
    EXPECT_FALSE(isActivityIndicatorShown());
    EXPECT_EQ(phone.alert().title, "Seed exists");
    phone.tap("Go to seed");
    // The alert's button leads to the very upload that already has this title.
    EXPECT_EQ(openedUpload()->id, existing);
}

TEST_F(PostingJourney, AVerdictOnTheTitleBeforeAnEditDoesNotLetADuplicateThrough) {
    community.addUpload({.title = "Mesa", .worldType = "Infinite"});
    phone.replace([](PhoneSetup& setup) { setup.device = "414x896"; });  // Send stays in sight over the keyboard.
    fillInSeed();
    ASSERT_TRUE(phone.sees("Available"));
    phone.tapPart("Glacier");
    phone.replaceText("Mesa");
    // The keyboard is still up, so the edit has not been ended when Send is tapped. The verdict
    // known by then is the one on "Glacier", and neither of the two taps may post "Mesa" on the
    // strength of it.
    ASSERT_TRUE(phone.seesPart("space"));
    send();
    send();
    EXPECT_EQ(phone.alert().title, "Seed exists");
    EXPECT_THAT(wire().requests("postUpload"), IsEmpty());
}

// Even when one upload is all that the host allows: the server, too, counts only those that were completed.
TEST_F(PostingJourney, EveryFailureLeavesTheWindowReadyForAnotherTry) {
    // One upload in 1200 seconds is allowed. If a failed attempt counted, the tries below would be
    // locked out after the first.
    community.setAppInfo("uploadExhaustData", QJsonObject{{"max_amount", 1}, {"within_time", 1200}});
    fillInSeed();
    addPicture(phone, 2, photo);
    wire().fail("checkSeed");
    // Choosing another world type starts a new check of the title, which fails and brings up an
    // alert of its own. Sending needs that check too and therefore fails as well.
    phone.tap("Flat");
    dismiss();
    EXPECT_THAT(complaint(), testing::StartsWith("Oops!"));
    EXPECT_FALSE(isActivityIndicatorShown());
    wire().restore("checkSeed");

    using Failure = std::tuple<QString, QByteArray, int>;
    // Three different breaks: a server error, a reply that arrives with status 200 but cannot be
    // used, and a picture that fails after the upload's data was accepted. Each round has to leave
    // the device free to sleep and the form ready.
    for (const auto& [step, body, status] :
         {Failure{"postUpload", "", 500}, Failure{"postUpload", "Sorry", 200}, Failure{"upload/image", "", 500}}) {
        wire().answer(step, body, status);
        send();
        phone.tap("Ok");
        EXPECT_THAT(dismiss(), testing::StartsWith("Oops!"));
        EXPECT_THAT(nativeAlerts(), IsEmpty());
        EXPECT_FALSE(idleTimer().isSuspended());
        wire().restore(step);
    }
    send();
    phone.tap("Ok");
    EXPECT_EQ(phone.alert().title, "Upload completed");
    // Both pictures are still in the form after the failures, so the attempt that succeeds
    // announces two.
    EXPECT_EQ(wire().last("postUpload").params[kPictureCount], 2);
    phone.tap("Ok");
    // The completed upload uses up the allowance, and the window now opens locked.
    open();
    EXPECT_TRUE(phone.seesPart("too quick"));
}

TEST_F(PostingJourney, UnfitFilesLeaveTheSlotEmpty) {
    // 5.5 times 2 to the power of 20 is 5767168 bytes. The 6 << 20 zeros put behind a picture are
    // 6291456 bytes, so that file is too big although its picture can be read.
    community.setAppInfo("imageSizeLimit", 5.5 * (1 << 20));
    // At 100 bytes even a small photo counts as too heavy and has to be shrunk, which is what the
    // last case needs.
    community.setAppInfo("maxImageUploadSize", 100);
    open();
    const std::vector<std::pair<QByteArray, std::string>> cases{
        {"Dear diary", ": This file is not an image that can be used."},
        {absurdPictureBytes(), ": This file is not an image that can be used."},
        {photo + QByteArray(6 << 20, 0), "File too big: The maximum image size is 5.5MB."},
        {photo, "Oops!: Seems like there was a small connection error"},  // Still too heavy when shrunk.
    };
    for (const auto& [file, alert] : cases) {
        addPicture(phone, 1, file);
        EXPECT_THAT(dismiss(), testing::StartsWith(alert));
    }
    // Just one of the four files got as far as the image host. The others were refused on the
    // phone.
    EXPECT_THAT(wire().requests("3/upload"), SizeIs(1));

    // The host's reply is well formed, but its link names a local file. It must be treated as a
    // failure and leave the slot empty.
    wire().answer("3/upload", R"({"data": {"link": "file:///etc/motd.jpg", "deletehash": "x"}})");
    addPicture(phone, 1, photo);
    EXPECT_THAT(dismiss(), testing::StartsWith("Oops!"));
    EXPECT_TRUE(phone.sees("Tap to add image 1"));
}

TEST_F(PostingJourney, ANegativeSizeLimitRefusesEveryFile) {
    // Close to the lowest value a 64-bit integer can hold. Divided by 1048576 it gives the
    // -8.7738e+12 of the message, and a limit below zero is one that no file can meet.
    community.setAppInfo("imageSizeLimit", -9.2e18);
    open();
    addPicture(phone, 1, photo);
    EXPECT_THAT(dismiss(), testing::StartsWith("File too big: The maximum image size is -8.7738e+12MB."));
    EXPECT_TRUE(phone.sees("Tap to add image 1"));
}

TEST_F(PostingJourney, APictureCanBeRemoved) {
    fillInSeed();
    phone.tapImage("removeimage.png");
    phone.tap("Remove");
    // With the picture gone the form is incomplete again, so the slot was really emptied and not
    // just cleared on the screen.
    EXPECT_THAT(complaint(), testing::StartsWith("Missing screenshot"));
}

TEST_F(PostingJourney, TooManyUploadsLockThePicturesUntilTheOldestHasExpired) {
    phone.launch();
    const qint64 now = unixTime();
    // Ages of 1200, 1130, 300, 200 and 100 seconds. The first has expired and is dropped, which
    // leaves four, still too many. The one of 1130 seconds has 70 to go, shown as 1 minute.
    appdata().last_uploads = {now - 1200, now - 1130, now - 300, now - 200, now - 100};
    openUploadWindow(phone, "Seeds", "PC");
    EXPECT_THAT(appdata().last_uploads, SizeIs(4));
    EXPECT_TRUE(phone.seesPart("try again in 1 minute."));
    phone.tap("Tap to add image 1");
    EXPECT_FALSE(phone.sees("Photo Library"));

    // 20 of the 70 seconds pass and the text changes to seconds. Another 50 bring the oldest to
    // 1200, and the pictures unlock without the window being opened again.
    phone.wait(20s);
    EXPECT_TRUE(phone.seesPart(" seconds."));
    phone.wait(50s);
    EXPECT_FALSE(phone.seesPart("too quick"));
    phone.tap("Tap to add image 1");
    EXPECT_TRUE(phone.sees("Photo Library"));
}

TEST(UploadCountdown, CountsMinutesOnlyAboveSixtySeconds) {
    // Whole minutes are rounded down: 800 seconds are 13 minutes and 20 seconds. Exactly 60 is not
    // above sixty and stays in seconds, and a single second takes the singular.
    EXPECT_EQ(waitingText(800s), "13 minutes");
    EXPECT_EQ(waitingText(60s), "60 seconds");
    EXPECT_EQ(waitingText(1s), "1 second");
}

TEST_F(PostingJourney, AScreenChangeEndsWhateverTheWindowWasDoing) {
    fillInSeed();
    // The reply never comes, so it is the change of screen alone that has to take the progress
    // away and let the device sleep again.
    wire().hold("postUpload");
    send();
    phone.tap("Ok");
    phone.jumpTo(screens::kSeedList);
    EXPECT_FALSE(phone.sees("Uploading"));
    EXPECT_FALSE(idleTimer().isSuspended());

    open("Forum", "All");
    // The same for a picture that is being shrunk: its alert lies over the app, and it has to go
    // along with the window that opened it.
    wire().hold("3/upload");
    addPicture(phone, 1, hugePhoto);
    EXPECT_EQ(phone.alert().message, "Image too big. Optimizing..");
    phone.jumpTo(screens::kSeedList);
    EXPECT_THAT(nativeAlerts(), IsEmpty());
    EXPECT_FALSE(phone.sees("Forum upload"));
}

TEST_F(PostingJourney, WithoutALogInTheWindowOnlyAsksForOne) {
    signOut();
    open();
    EXPECT_EQ(dismiss(), "Sign in to game center: To submit seeds please sign in to game center");
    EXPECT_FALSE(phone.sees("PE seed upload"));
    // The window stops before asking the server whether pictures can be added, so nothing of the
    // form is prepared without a log-in.
    EXPECT_THAT(wire().requests("check_image_slots"), IsEmpty());
}

}  // namespace
}  // namespace tollundra::uploads
