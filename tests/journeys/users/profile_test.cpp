/*
 * Drives the profile screen through the phone of the test harness and checks what is seen, which
 * requests go out and which scene state is left behind. The fixture opens a profile by writing
 * scene values and leaving for the screen, so a test need not tap its way through a list. Replies
 * come from the test community unless a test overrides them through wire(), where an action can be
 * answered with fixed text, made to fail, or restored. Effects outside the screen, such as the
 * pasteboard and mail drafts, are read from recorded(). Order matters: people and rights are
 * mostly set up before launch, and a profile is opened again when it has to show changed server
 * data.
 */
#include <QPainter>

#include "core/app_info.h"
#include "core/edition.h"
#include "core/globals.h"
#include "core/records/pm_session.h"
#include "framework/people/online_status.h"
#include "framework/people/profile_link.h"
#include "framework/screen/screen.h"
#include "journeys/support/journey.h"
#include "platform/input/pointer.h"
#include "platform/native/activity_indicator.h"
#include "protocol/escaping.h"
#include "server/model/profile_pictures.h"
#include "server/storage/images.h"
#include "users/profile/shown_user.h"

namespace tollundra::users {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr char kAddPicture[] = "Tap to add profile picture";

// Red above, blue below.
QByteArray tallPhoto() {
    // Rows 0 to 399 are red and 400 to 1199 blue, so a sample's colour tells which third of the
    // photo is showing. Neither colour has any green in it, which lets a test recognise a pixel
    // that the photo does not cover.
    QImage photo(600, 1200, QImage::Format_RGB32);
    photo.fill(Qt::blue);
    QPainter(&photo).fillRect(0, 0, 600, 400, Qt::red);
    return server::encodeImage(photo);
}

class ProfileJourney : public Journey {
protected:
    void open(const Player& player, const QString& bios = {}) {
        // The scene values have to be complete before leaveFor, since the profile is built from
        // them. The present screen becomes prevScene, which is where the back button leads, and
        // taps grows by one because the profile lies one level deeper than the screen it was
        // opened from.
        SceneValues keys = profileKeys({.udid = player.udid, .nickname = player.nickname, .bios = bios});
        keys.prevScene = phone.screen();
        keys.taps = creator::getSceneProperties().taps + 1;
        creator::insert(keys);
        leaveFor(screens::kProfile);
        phone.settle();
    }

    // Grants the rights before launching, so that they already hold for the first request the
    // phone makes.
    void launchAsModerator() {
        community.makeModerator(me);
        phone.launch();
    }

    // A height of 50 lies inside the picture band at the top of the profile, at mid-width and so
    // away from the buttons at the sides.
    void tapBand() { phone.tapAt({screenWidth() / 2, 50}); }

    // The next pick is set before the taps, because Upload asks the photo library straight away.
    // What follows depends on the bytes: a readable image leads to the framing screen, anything
    // else to an alert.
    void choosePhoto(const QByteArray& bytes) {
        recorded().photoLibrary.nextPick = bytes;
        tapBand();
        phone.tap("Upload");
    }

    // Samples the middle column of a fresh screenshot. Tests pass bandHeight() - 5 to look just
    // inside the lower edge of the picture band.
    QColor colorAt(double y) const {
        return phone.screenshot().pixelColor(static_cast<int>(screenWidth() / 2), static_cast<int>(y));
    }

    // The base class is constructed first, so the community already exists when this member adds
    // Sam to it.
    Player sam = community.addUser("Sam");
};

TEST_F(ProfileJourney, FollowingIsCountedAndAFailureKeepsTheSpinner) {
    community.addUpload({.owner = sam});
    phone.launch();
    open(sam);
    EXPECT_TRUE(phone.sees("@sam") && phone.sees("1 Uploads") && phone.sees("0 Followers"));
    // Favorites belongs to the viewer's own profile, and the flag button to moderators. This
    // viewer is neither Sam nor a moderator.
    EXPECT_FALSE(phone.sees("Favorites") || phone.seesImage("flagged-white-big.png"));

    // One count arrives as a string and the other as a number, and the string must still be
    // counted with. The reply has no usertag, which brings up the sentence about a missing one.
    wire().answer("get_profile_stats", R"({"followers":"999","following":7,"isFollowing":false,"bn":"regular"})");
    open(sam);
    EXPECT_TRUE(phone.sees("Banned") && phone.sees("User doesn't have a usertag set yet"));
    phone.tapImage("follow-profile.png");
    // The stubbed statistics still say 999, so the step to 1 000 is counted on the phone: 999 + 1,
    // written with a space between the thousands. Unfollowing takes it back to 999. The follow
    // itself still reaches the community, as Sam's notification shows.
    EXPECT_TRUE(phone.sees("1 000") && phone.sees("1 000 Followers"));
    EXPECT_THAT(community.notificationsOf(sam), Contains("Alex is now following you."));
    phone.tapImage("following-profile.png");
    EXPECT_TRUE(phone.sees("999") && phone.sees("999 Followers"));

    // A failed request must leave the count at 999. The button does not return to its earlier
    // state either: the empty image with the spinner stays after the alert is closed.
    wire().fail("user_subscribe");
    phone.tapImage("follow-profile.png");
    phone.tap("Ok");
    EXPECT_TRUE(phone.sees("999") && phone.seesImage("following-profile-empty.png"));
}

TEST_F(ProfileJourney, AnAnswerThatSaysNeitherLeavesNoButtonAndNoAlert) {
    launchAsModerator();
    open(sam);
    // "Later" is a successful reply that names neither outcome of the toggle. The phone then
    // cannot tell which button is right, so it shows none of them, and since the request did not
    // fail there is no alert.
    for (const char* action : {"user_subscribe", "flagUser"}) wire().answer(action, "Later");
    phone.tapImage("follow-profile.png");
    phone.tapImage("flagged-white-big.png");
    phone.tapImage("notice-save.png");
    EXPECT_EQ(phone.alert(), Alert());
    for (const char* image : {"follow-profile.png", "following-profile.png", "following-profile-empty.png",
                              "flagged-big.png", "flagged-white-big.png"}) {
        EXPECT_FALSE(phone.seesImage(image)) << image;
    }
}

TEST_F(ProfileJourney, AGhostIsNeitherTheViewerNorFollowable) {
    // Only the nickname is filled in, so this player has no udid of its own to be followed by.
    const Player ghost{.nickname = "Ghost"};
    phone.launch();
    open(ghost);
    phone.tapImage("follow-profile.png");
    EXPECT_EQ(phone.alert().message, "This user is a ghost and can not be followed.");

    signOut();
    phone.launch();
    phone.tap("OK");
    open(ghost);
    // A missing id must not count as a match with a signed-out viewer, or the ghost's profile
    // would get the owner's rows and the hint to add a picture.
    EXPECT_FALSE(phone.sees("Notifications") || phone.sees(kAddPicture));
    phone.tapImage("follow-profile.png");
    EXPECT_THAT(phone.alert().buttons, Contains("Log in"));
    // Covers both taps, signed in and signed out: each is stopped on the phone before a request is
    // made.
    EXPECT_THAT(wire().requests("user_subscribe"), IsEmpty());
}

TEST_F(ProfileJourney, TheOnlineRule) {
    phone.launch();
    // With a refresh time of 60 seconds, 68 seconds of silence still counts as online and 68.5
    // does not, so the rule allows 8 seconds on top of the refresh time. An unknown time means
    // offline. The viewer is online whatever the time, here even after 100 000 seconds, until the
    // status badge is switched off.
    appInfo().backgroundRefreshTime = 60s;
    EXPECT_TRUE(isOnline(sam.udid, 68));
    EXPECT_FALSE(isOnline(sam.udid, 68.5));
    EXPECT_FALSE(isOnline(sam.udid, std::nullopt));
    EXPECT_TRUE(isOnline(me.udid, 100'000));
    globals().accountSettings.statusBadge = false;
    EXPECT_FALSE(isOnline(me.udid, 0));
}

TEST_F(ProfileJourney, WritingNeedsAMutualFollowAndUnfollowingSkipsTheConversationOnTheWayBack) {
    community.follow(me, sam);
    phone.launch();
    open(sam);
    phone.tapImage("pm.png");
    EXPECT_THAT(phone.alert().message.toStdString(), HasSubstr("be followed back"));
    phone.tap("Ok");

    // "Busy" is neither a yes nor a no, and must give an error rather than pass for "not followed
    // back". The stub is then removed so that the community answers the next check itself.
    wire().answer("check_if_following", "Busy");
    phone.tapImage("pm.png");
    EXPECT_EQ(phone.alert().title, "Oops!");
    phone.tap("Ok");
    wire().restore("check_if_following");

    community.follow(sam, me);
    phone.tapImage("pm.png");
    ASSERT_EQ(phone.screen(), screens::kPmMessages);
    EXPECT_EQ(creator::getSceneProperties().pmsession->nicknames, "Sam");

    // The name can stand in more than one place in the conversation. The sighting with the largest
    // y is the lowest on screen, and tapping it opens Sam's profile from within the conversation.
    phone.tapAt(
        std::ranges::max(sightings(isText("Sam")), {}, [](const Sighting& seen) { return seen.point.y(); }).point);
    // Unfollowing ends the mutual follow that the conversation needs. Going back must therefore
    // pass over it to the first profile and drop the pmsession, and the next step back reaches the
    // seed list.
    phone.tapImage("following-profile.png");
    phone.tapImage("back.png");
    EXPECT_EQ(phone.screen(), screens::kProfile);
    EXPECT_FALSE(creator::getSceneProperties().pmsession);
    phone.tapImage("back.png");
    EXPECT_EQ(creator::getSceneProperties().page, screens::kSeedList);
}

TEST_F(ProfileJourney, NamesAreCopiedByALongPress) {
    phone.launch();
    open(sam);
    // A short tap must do nothing here. Held for 300ms, the usertag offers a link built from the
    // tag, while the nickname offers its plain text.
    phone.tap("@sam");
    EXPECT_EQ(phone.alert(), Alert());
    phone.tapAt(phone.pointOf("@sam"), 300ms);
    phone.tap("Copy link to user");
    EXPECT_EQ(recorded().pasteboard.text, "tollundra://u/sam");
    phone.tapAt(phone.pointOf("Sam"), 300ms);
    phone.tap("Copy");
    EXPECT_EQ(recorded().pasteboard.text, "Sam");
}

TEST_F(ProfileJourney, AnAdministratorOfUsertagsReportsOneWithATap) {
    community.setSetting("usertagAdminUdids", QJsonArray{me.udid});
    phone.launch();
    recorded().settings.usertagAdminUdids = QStringList{me.udid};
    open(sam);
    // For an ordinary viewer a short tap on the tag does nothing; for a listed administrator it
    // opens the choice to report.
    phone.tap("@sam");
    phone.tap("Report");
    EXPECT_TRUE(phone.sees("User doesn't have a usertag set yet"));
    EXPECT_FALSE(isActivityIndicatorShown());
}

TEST_F(ProfileJourney, PullingDownStretchesThePictureUnderAToolbarThatStays) {
    phone.launch();
    open(me);
    const QPointF backButton = phone.pointOfImage("back.png");
    // m22 is the vertical scale of the transform, so this measures how far the hint is stretched.
    // It is a function because the value is read anew during the pull and after the release.
    const auto hintScale = [] { return sightings(isText(kAddPicture)).at(0).leaf->screenTransform().m22(); };
    const double nameY = phone.pointOf("@alex").y();

    pointer().press({200, 300});
    // The finger moves down 200 points in steps of 10, with time for the screen to follow each
    // one, and stays down while the stretch is measured.
    for (double y = 300; y <= 500; y += 10) {
        pointer().move({200, y});
        phone.wait(20ms);
    }
    const double pull = phone.pointOf("@alex").y() - nameY;
    EXPECT_GT(pull, 20);
    // The tag below the band moves down by as much as the band grows. If the band were 200 high
    // and the pull 50, the scale would be 1 + 50 / 200 = 1.25.
    EXPECT_NEAR(hintScale(), 1 + pull / bandHeight(), 0.01);
    EXPECT_EQ(phone.pointOfImage("back.png"), backButton);

    // Resting before the release means the finger lifts without recent movement, so what follows
    // is the spring back alone.
    phone.wait(200ms);
    pointer().release({200, 500});
    phone.settle();
    EXPECT_EQ(hintScale(), 1);
    EXPECT_EQ(phone.pointOfImage("back.png"), backButton);
}

TEST_F(ProfileJourney, EveryRowLeadsSomewhereAndBackWithoutTouchingTheListBelow) {
    phone.launch();
    // Gives the list below values that stand out. Several rows open lists with a sort and a
    // category of their own, and the last check proves that none of this leaked into the list
    // underneath.
    creator::update({.sort = "views", .worldType = "Flat"});
    open(me);
    for (const char* row : {"Notifications", "Favorites", "Uploads", "Stream", "Recently viewed", "Highscores",
                            "0 Followers", "0 Following"}) {
        phone.tap(row);
        EXPECT_NE(phone.screen(), screens::kProfile) << row;
        phone.tapImage("back.png");
        // Stops the test here on failure, since the next row can be tapped only from the profile.
        ASSERT_TRUE(phone.sees("@alex")) << row;
    }
    for (const char* button : {"settingsbtn.png", "avatarProfileRect.png", "pm.png"}) {
        phone.tapImage(button);
        EXPECT_NE(phone.screen(), screens::kProfile) << button;
        phone.tapImage("back.png");
        // The profile is one level above the list at 0, so each return must end at 1. A button
        // that forgot to count its level, or counted it twice, would show up here.
        EXPECT_EQ(creator::getSceneProperties().taps, 1) << button;
    }
    phone.tapImage("back.png");
    const SceneProperties state = creator::getSceneProperties();
    EXPECT_EQ(std::tie(state.category, state.sort, state.worldType, state.taps),
              std::tuple("Seeds", "views", "Flat", 0));
}

TEST_F(ProfileJourney, InvitationsCarryTheNicknameAsPlainText) {
    phone.launch();
    open(me);
    // The name holds both markup and a placeholder of QString::arg. Were it filled in before
    // another arg call, its %1 would be replaced; the post must carry it unchanged, and the HTML
    // mail must escape the angle brackets. The link uses the usertag and so remains u/alex.
    globals().nickname = "<b>%1";
    phone.scrollTo("Invite friends by email");
    phone.tap("Invite twitter followers");
    EXPECT_TRUE(recorded().twitter.posts.at(0).message.endsWith("My username is <b>%1."));
    phone.tap("Invite friends by email");
    const std::string body = recorded().mailComposer.drafts.at(0).htmlBody.toStdString();
    EXPECT_THAT(body, HasSubstr("Follow &lt;b&gt;%1 on Tollundra Pro?"));
    EXPECT_THAT(body, HasSubstr(R"(href="tollundra://u/alex")"));
}

TEST_F(ProfileJourney, APictureIsFramedUploadedAndDeleted) {
    phone.launch();
    open(me);
    choosePhoto("no picture");
    EXPECT_EQ(phone.alert().title, "Oops!");
    phone.tap("Ok");

    choosePhoto(tallPhoto());
    // Dragging the photo down brings its red top into the frame.
    phone.drag({100, 50}, {300, 550});
    // The framing screen must survive a failed upload: set.png is tapped again below without
    // choosing the photo anew.
    wire().fail("upload/profilepicture");
    phone.tapImage("set.png");
    EXPECT_EQ(phone.alert().title, "Oops!");
    phone.tap("Ok");
    wire().restore("upload/profilepicture");
    // With the resizing proxy failing, the new picture has to reach the band without it.
    wire().fail("resize?");
    phone.tapImage("set.png");
    phone.tap("Ok");

    const QImage sent = QImage::fromData(wire().last("upload/profilepicture").body);
    // Opposite corners of the sent picture are checked for green, which would be high if the photo
    // left a white margin. The limit of 30 leaves room for small colour shifts.
    for (const QPoint corner : {QPoint(0, 0), QPoint(999, 335)}) EXPECT_LT(sent.pixelColor(corner).green(), 30);
    EXPECT_GT(colorAt(bandHeight() - 5).red(), 200);
    // Temporary files of the upload must be gone after one failed and one successful attempt.
    for (const File& file : filesIn(Folder::Temporary)) EXPECT_FALSE(file.name().startsWith("pp-"));

    tapBand();
    phone.tap("Delete");
    phone.tap("Yes");
    phone.tap("Ok");
    EXPECT_TRUE(phone.sees(kAddPicture));
}

TEST_F(ProfileJourney, APictureThatWaitsForTheHostIsMarkedPendingForItsOwnerAlone) {
    constexpr char kBadge[] = "profilepicturepending.png";
    community.setSetting("holdUploadsForApproval", true);
    phone.launch();
    open(me);
    choosePhoto(tallPhoto());
    phone.drag({100, 50}, {300, 550});
    phone.tapImage("set.png");
    phone.tap("Ok");
    EXPECT_TRUE(phone.seesImage(kBadge));
    // The owner sees the new picture, red at the lower edge, even while it waits for approval.
    EXPECT_GT(colorAt(bandHeight() - 5).red(), 200);

    // Sam's picture is stored on the server under the same hold. Even a moderator looking at it
    // gets no badge, as the mark is meant for the owner.
    community.makeModerator(me);
    community.transact([&](const server::Context& context) {
        server::storeProfilePicture(context, Community::user(context, sam), tallPhoto());
    });
    open(sam);
    EXPECT_FALSE(phone.seesImage(kBadge));
    EXPECT_THAT(sightings(isText("Report")), IsEmpty());

    community.transact(
        [&](const server::Context& context) { server::approveProfilePicture(context, Community::user(context, me)); });
    // Approval happens on the server, so the profile is opened again to fetch the new state: the
    // badge goes and the picture stays.
    open(me);
    EXPECT_FALSE(phone.seesImage(kBadge));
    EXPECT_GT(colorAt(bandHeight() - 5).red(), 200);
}

TEST_F(ProfileJourney, AModeratorReportsAPictureAndTakesItBack) {
    community.transact([&](const server::Context& context) {
        server::storeProfilePicture(context, Community::user(context, sam), tallPhoto());
    });
    launchAsModerator();
    open(sam);
    // The menu entry reads Report both times; the second use withdraws the first, and the title of
    // the alert tells which one happened.
    for (const char* outcome : {"Reported!", "Unreported!"}) {
        tapBand();
        phone.tapAt(sightings(isText("Report")).front().point);
        EXPECT_EQ(phone.alert().title, outcome);
        phone.tap("Ok");
    }
}

TEST_F(ProfileJourney, APictureIsAskedOfTheProxyAndThenOfTheSiteAtItsOwnPath) {
    phone.launch();
    // The path comes from the date and the id: 2015-05-07 becomes 2015/05-07, the time of day is
    // dropped, and p7 becomes p7.jpg.
    wire().answer("getProfilePicture", R"({"hasImage":true,"pictureid":"p7","changeDate":"2015-05-07 10:00:00"})");
    wire().fail("resize?");
    open(sam);
    const QString picture = creator::getSite() + "tollundra/profilepictures/2015/05-07/p7.jpg";
    // The whole picture address travels as one query value of the proxy, hence the escaping. When
    // the proxy fails, the same address is asked for directly.
    EXPECT_EQ(wire().last("resize?").url, creator::getSite() + "resize?url=" + urlEscape(picture) +
                                              "&container=focus&resize_w=750&resize_h=252&refresh=10");
    EXPECT_EQ(wire().last("profilepictures/").url, picture);
}

TEST_F(ProfileJourney, APictureWithAnUnsafeIdOrDateIsNotFetched) {
    phone.launch();
    // The first reply has a bad id with a good date, the second a bad date, so each value is
    // checked on its own. Both go into the path of the picture, where dots and slashes would lead
    // to another folder. The profile then behaves as if there were no picture.
    for (const char* reply : {R"({"hasImage":true,"pictureid":"../x","changeDate":"2015-05-07"})",
                              R"({"hasImage":true,"pictureid":7,"changeDate":"../../x/y"})"}) {
        wire().answer("getProfilePicture", reply);
        open(me);
        EXPECT_TRUE(phone.sees(kAddPicture));
    }
    EXPECT_THAT(wire().requests("profilepictures"), IsEmpty());
}

TEST_F(ProfileJourney, AModeratorFlagsWithANoticeAndUnflagsWithout) {
    launchAsModerator();
    open(sam);
    phone.tapImage("flagged-white-big.png");
    phone.tapImage("notice-cancel.png");
    // The flag button only opens the notice; the request is sent on saving, so cancelling leaves
    // no trace on the wire.
    EXPECT_THAT(wire().actions(), Not(Contains("flagUser")));

    phone.tapImage("flagged-white-big.png");
    phone.tapPart("Fill in a reminder");
    phone.type("Spam");
    phone.tapImage("notice-save.png");
    EXPECT_EQ(wire().last("flagUser").params["notice"], "Spam");
    phone.tap("Ok");

    // Opened again, the profile takes the flagged state from the server. Unflagging then needs one
    // tap and no notice.
    open(sam);
    phone.tapImage("flagged-big.png");
    EXPECT_EQ(phone.alert().title, "Unflagged!");
}

TEST_F(ProfileJourney, AModeratorClearsABiosOnlyAfterTypingYes) {
    launchAsModerator();
    open(sam, "Buy my diamonds");
    phone.tap("Buy my diamonds");
    phone.tap("Report");
    // The text field is found by its distance above the delete button, which has an image to look
    // for.
    phone.tapAt({screenWidth() / 2, phone.pointOfImage("deletebtn.png").y() - 50});
    phone.type("yes");
    phone.tapImage("deletebtn.png");
    EXPECT_THAT(wire().actions(), Not(Contains("reportBios")));

    // The confirmation is case-sensitive: "yes" sent nothing. The field still holds that word, so
    // it is replaced rather than typed after.
    phone.replaceText("Yes");
    phone.tapImage("deletebtn.png");
    EXPECT_EQ(phone.alert().title, "Bios reported");
    phone.tap("Ok");
    EXPECT_FALSE(phone.sees("Buy my diamonds") || phone.seesImage("deletebtn.png"));
    // The scene's copy must be emptied along with the text on screen, or a profile built from it
    // again would bring the bios back.
    EXPECT_EQ(creator::getSceneProperties().fetchBios, "");
}

TEST_F(ProfileJourney, AChipOpensToItsFullNameWhichAModeratorCanReport) {
    community.call("linkMojang", {{"username", "Stonecutter9"}}, sam);
    launchAsModerator();
    open(sam);
    const double psnX = phone.pointOfImage("psnicon.png").x();
    // The closed chip shows the first six of the twelve characters and two dots. Opened, it shows
    // the full name and takes the room of the neighbouring icon.
    phone.tap("Stonec..");
    EXPECT_TRUE(phone.sees("Stonecutter9"));
    EXPECT_FALSE(phone.seesImage("psnicon.png"));

    phone.tapImage("link-report.png");
    phone.tapAt(sightings(isText("Report")).front().point);
    phone.tap("Ok");
    // Without the name the chip is narrower, so the icon next to it moves to the left of where it
    // first stood. After opening the profile again the chip has no name left to unfold or report.
    EXPECT_LT(phone.pointOfImage("psnicon.png").x(), psnX);
    open(sam);
    phone.tapImage("mojangicon.png");
    EXPECT_FALSE(phone.seesPart("Stone") || phone.seesImage("link-report.png"));
}

}  // namespace
}  // namespace tollundra::users
