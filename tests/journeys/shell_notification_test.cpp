/*
 * Sends push notifications and links to the app, at its start and while it runs, and checks which
 * screen opens, which ways back it gets and which alert or notice appears. While the app runs, a
 * push first shows a notice at the top and its tap opens the target; a notification given at
 * launch is followed without a tap. The custom field "t" names the kind and the other fields its
 * target. Replies from the server are laid down with wire().answer() before the step that asks for
 * them.
 */
#include "app/launch/options.h"
#include "app/push/notifier.h"
#include "core/records/pm_session.h"
#include "core/records/video_record.h"
#include "journeys/support/shell_journey.h"
#include "platform/device/system_events.h"
#include "platform/native/activity_indicator.h"
#include "protocol/json.h"
#include "protocol/share_code.h"

namespace tollundra {
namespace {

using testing::IsEmpty;

constexpr char kFindConversation[] = "get_pm_session_by_sessionid";
// The id matches the "5" that the pushes and the share link ask for.
constexpr char kOneUpload[] = R"({"seeds": [{"id": 5, "seed": "Islands"}]})";
constexpr char kSomebody[] = R"({"hasUser": true, "nickname": "Robin", "avatar": "", "bios": "Hi"})";

class NotificationJourney : public ShellJourney {
protected:
    // Delivers the push and taps its notice at once. The text "Look" must not stand elsewhere on
    // the screen, as the tap finds the notice by it.
    void follow(const QJsonObject& custom) {
        phone.receivePush("Look", custom);
        phone.tap("Look");
    }
    // Addressed to the usual player through their udid. A message with another udid is turned away
    // even if its conversation exists.
    QJsonObject message(const QString& sessionid = "7") const {
        return {{"t", "pm"}, {"sessionid", sessionid}, {"udid", me.udid}};
    }
    // Opening a message takes two replies, the conversation and the other user's details, so both
    // are prepared together.
    static void knowConversation() {
        wire().answer(kFindConversation, R"({"sessionid": "7"})");
        wire().answer("getUserInfo", kSomebody);
    }
    // The screens are blank, and the first text is the clock.
    QStringList noticeTexts() const { return phone.texts().mid(1); }
    // Pops the ways back, nearest first.
    static QStringList wayBack() {
        QStringList way;
        // Reading the ways back uses them up: each round records the top entry and removes it.
        // Call this after all other checks of the screen; a second call finds nothing.
        for (; !tops().prevScene.isEmpty(); creator::remove({Key::PrevScene})) way << tops().prevScene;
        return way;
    }
};

TEST_F(NotificationJourney, TheTokenGoesToTheServer) {
    phone.launch();
    // The first addUser registers the token, with the type "push"; the last one must carry the
    // token too.
    EXPECT_EQ(wire().requests("addUser").front().params["type"], "push");
    EXPECT_EQ(wire().last("addUser").params["pushtoken"], *recorded().push.token);
}

// The desktop's token lies in the data folder, where a blank one stands for a device without a token.
TEST_F(NotificationJourney, OnlyATokenThatIsNotBlankIsRegisteredAndPolledWith) {
    // Line ends and blanks around the token are cut off, so the first two files come out empty and
    // the third as "feedface".
    for (const auto& [file, token] :
         {std::pair<QByteArray, QString>("\n", ""), {" \t\r\n", ""}, {"feedface\n", "feedface"}}) {
        // Encoded, since a bare line end or tab would be invisible in the trace.
        SCOPED_TRACE(file.toPercentEncoding().toStdString());
        phone.replace([&](PhoneSetup& setup) { setup.pushTokenFile = file; });
        phone.launch();
        // Leaves time for polling to begin, so that the missing push/fetch requests of the blank
        // tokens mean something.
        phone.wait(3s);
        EXPECT_EQ(phone.alert().title, QString());
        EXPECT_EQ(globals().pushtoken, token);
        QStringList registered;
        for (const SeenRequest& sent : wire().requests("addUser")) {
            if (sent.params["type"] == "push") registered << sent.params["pushtoken"].toString();
        }
        // Compares the whole list: a real token is registered exactly once, a blank one not at
        // all.
        EXPECT_EQ(registered, token.isEmpty() ? QStringList() : QStringList(token));
        EXPECT_EQ(wire().requests("push/fetch").empty(), token.isEmpty());
    }
}

TEST_F(NotificationJourney, ANoticeStaysUntilReplacedOrDraggedUp) {
    phone.launch();
    phone.receivePush("First", {{"t", "seed"}});
    EXPECT_EQ(noticeTexts(), QStringList({"Uploads", "First"}));
    EXPECT_TRUE(phone.seesImage("notificationgo.png"));

    // Replaces the first notice instead of joining it. The line break turns into a full stop and a
    // blank, and a warning has no target, so it lacks the arrow picture and the tap does nothing.
    phone.receivePush("Behave\nPlease", {{"t", "warning"}});
    phone.tap("Warning");
    const QPointF rest = phone.pointOf("Warning");
    // Downwards the notice springs back to where it was.
    phone.drag(rest, rest + QPointF(0, 60));
    EXPECT_EQ(noticeTexts(), QStringList({"Warning", "Behave. Please"}));
    EXPECT_EQ(phone.pointOf("Warning"), rest);
    EXPECT_FALSE(phone.seesImage("notificationgo.png"));

    // Four upwards is enough to throw it away.
    phone.drag(rest, rest - QPointF(0, 4));
    EXPECT_THAT(noticeTexts(), IsEmpty());
}

TEST_F(NotificationJourney, ADragOfThreeIsStillATapButMoreEitherWayIsNot) {
    // Positive values of raised go up. Up to three either way still counts as a tap and opens
    // News; four up removes the notice without opening anything; ten down lets it fall back into
    // place.
    const struct {
        double raised;
        QString screen;
        bool stays;
    } drags[] = {{3, screens::kNews, false},
                 {-3, screens::kNews, false},
                 {4, screens::kSeedList, false},
                 {-10, screens::kSeedList, true}};
    for (const auto& [raised, screen, stays] : drags) {
        SCOPED_TRACE(raised);
        phone.replace([](PhoneSetup&) {});
        phone.launch();
        phone.receivePush("Look", {{"t", "news"}});
        const QPointF rest = phone.pointOf("Look");
        // The y axis points down, so raising the notice means subtracting.
        phone.drag(rest, rest - QPointF(0, raised));
        EXPECT_EQ(phone.screen(), screen);
        EXPECT_EQ(phone.sees("Look"), stays);
        if (stays) {
            EXPECT_EQ(phone.pointOf("Look"), rest);
        }
    }
}

TEST_F(NotificationJourney, ANoticeOverTheSplashWaitsForTheFirstScreen) {
    for (const auto& [link, firstScreen] :
         {std::pair("", screens::kSeedList), std::pair("tollundra://@alex", screens::kProfile)}) {
        phone.replace([](PhoneSetup&) {});
        wire().hold("getAppInfo");
        phone.launch({.link = link});
        // The tap comes while the app info is held and the splash still stands. It must neither
        // open News nor use up the notice, which is tapped again once the first screen is there,
        // be it the list or the one from the link.
        follow({{"t", "news"}});
        wire().release("getAppInfo");
        phone.settle();
        EXPECT_EQ(phone.screen(), firstScreen);
        phone.tap("Look");
        EXPECT_EQ(phone.screen(), screens::kNews);
    }
}

TEST_F(NotificationJourney, EachKindOpensItsScreenWithAWayBack) {
    struct Case {
        QJsonObject custom;
        QString screen;
        // The ways back when the notice is tapped anywhere but on the notifications screen,
        // nearest first. From that screen the one way back is the screen itself, whatever the
        // kind.
        QStringList fromElsewhere;
    };
    const std::vector<Case> cases{
        {{{"t", "news"}}, screens::kNews, {screens::kMore}},
        {{{"t", "snapshot"}}, screens::kUpdates, {}},
        {{{"t", "seed"}, {"id", "5"}}, screens::kSeed, {screens::kSeedList}},
        {{{"t", "user"}, {"user", "G:robin"}}, screens::kProfile, {screens::kAccountSettings}},
        {message(), screens::kPmMessages, {screens::kPmMenu, screens::kProfile}}};
    phone.launch();
    knowConversation();
    wire().answer("get_specific_seed", kOneUpload);
    for (const Case& one : cases) {
        for (const QString& origin : {screens::kAccountSettings, screens::kNotifications}) {
            // Sets the page to Help before the jump, so the later check of tops().page proves that
            // the notice changed it.
            phone.jumpTo(origin, [] { creator::update({.page = screens::kHelp}); });
            follow(one.custom);
            EXPECT_EQ(phone.screen(), one.screen);
            EXPECT_EQ(tops().page, one.screen);
            // A message opened from the account settings leads back to the menu of messages and
            // then to the profile; opened from the notifications it leads straight back there.
            EXPECT_EQ(wayBack(), origin == screens::kNotifications ? QStringList{origin} : one.fromElsewhere);
            EXPECT_FALSE(isActivityIndicatorShown() || phone.sees("Look"));
        }
    }
}

TEST_F(NotificationJourney, OnlyMessagesOfOtherConversationsDropDownAndCount) {
    phone.launch();
    knowConversation();
    // Opens conversation 7, which makes the next message in it the one "here" and that of
    // conversation 8 the one "elsewhere".
    follow(message());
    int badge = 0;
    // Adds up the counts it is told, so 1 at the end means that the message for the open
    // conversation raised none.
    creator::addRuntimeListener(stage(), kUpdatePmBadgeCount, [&badge](int count) { badge += count; });
    phone.receivePush("Here", message("7"));
    EXPECT_THAT(noticeTexts(), IsEmpty());
    phone.receivePush("There", message("8"));
    EXPECT_EQ(noticeTexts(), QStringList({"PM", "There"}));
    EXPECT_EQ(badge, 1);
}

TEST_F(NotificationJourney, ALaunchThatOpensNoScreenEndsOnTheUploadList) {
    struct Case {
        QJsonObject custom;
        QString action;
        QByteArray reply;  // Empty: the request fails.
        QString alertBegins;
    };
    // The id "?!" is refused although the server would send an upload. Both the plain refusal and
    // a reply that is no JSON close the conversation for the player, while the last row finds it
    // but names another player's udid.
    const std::vector<Case> cases{
        {{{"t", "warning"}}, "none", "", ""},
        {{{"t", "reportNotif"}, {"id", "3"}}, "get_resolveMessage_of_report", "Dealt with", "Dealt with"},
        {{{"t", "seed"}, {"id", "5"}}, "get_specific_seed", R"({"seeds": []})", "Seems like this upload"},
        {{{"t", "seed"}, {"id", "?!"}}, "get_specific_seed", kOneUpload, "Seems like this upload"},
        {{{"t", "seed"}, {"id", "5"}}, "get_specific_seed", "", "Seems like there was an internet"},
        {{{"t", "user"}, {"user", "G:x"}}, "getUserInfo", R"({"hasUser": false})", "There seems to have been"},
        {message(), kFindConversation, "PM Session does not exist", "This PM session has been closed"},
        {message(), kFindConversation, "<html>", "This PM session has been closed"},
        {message(), kFindConversation, "Can not access PM session", "You can no longer enter"},
        {{{"t", "pm"}, {"sessionid", "7"}, {"udid", "G:other"}},
         kFindConversation,
         R"({"sessionid": "7"})",
         "You can no longer enter"}};
    for (const Case& one : cases) {
        SCOPED_TRACE(one.alertBegins.toStdString());
        phone.replace([](PhoneSetup&) {});
        // An empty reply becomes status 500, which is how a row asks for a failed request.
        wire().answer(one.action, one.reply, one.reply.isEmpty() ? 500 : 200);
        phone.launch({.notification = PushNotification{"Look", one.custom}});
        EXPECT_EQ(phone.screen(), screens::kSeedList);
        // Compares only as many characters as the row gives, so the rows need not repeat whole
        // messages.
        EXPECT_EQ(phone.alert().message.left(one.alertBegins.size()), one.alertBegins);
        EXPECT_FALSE(isActivityIndicatorShown());
    }
}

TEST_F(NotificationJourney, ALaunchingAdOrPlainTextComesOverTheUploadList) {
    phone.launch({.notification = PushNotification{"Look", QJsonObject{{"t", "ad"}, {"url", "https://example.org/"}}}});
    EXPECT_EQ(phone.screen(), screens::kSeedList);
    // The page opens a moment after the upload list is up, not together with it.
    phone.wait(100ms);
    EXPECT_EQ(recorded().opener.opened, QStringList{"https://example.org/"});
    // Neither at the start nor in a tapped notice does an announcement open anything but a web page.
    for (const QString url : {"file:///etc/passwd", "mailto:someone@example.org", "tollundra://@alex"}) {
        SCOPED_TRACE(url.toStdString());
        // Each address is tried twice, in a tapped notice of the running app and then as the
        // notification that starts it.
        follow({{"t", "ad"}, {"url", url}});
        EXPECT_FALSE(recorded().opener.opened.contains(url));
        phone.restart({.notification = PushNotification{"Look", QJsonObject{{"t", "ad"}, {"url", url}}}});
        phone.wait(100ms);
        EXPECT_EQ(phone.screen(), screens::kSeedList);
        EXPECT_FALSE(recorded().opener.opened.contains(url));
    }

    // Without custom fields there is nothing to open, so the text itself is shown over the list.
    phone.restart({.notification = PushNotification{"Hello"}});
    EXPECT_EQ(phone.screen(), screens::kSeedList);
    EXPECT_TRUE(phone.sees("Hello"));
}

// As a click on its desktop notification starts the app: the notifier's command line, read as the program reads it.
TEST_F(NotificationJourney, AClickedDesktopNotificationOpensItsScreen) {
    struct Case {
        const char* what;
        QByteArray notification;
        QString screen;
        QString shows;  // Over the screen, if anything.
        QStringList opened;
    };
    // The fields left out stand empty, meaning no text to look for and no page opened. Custom
    // fields that are no object, or a kind that is no text, make the notification a plain one
    // whose text still appears.
    const std::vector<Case> cases{
        {"a message", R"({"alert": "Look", "custom": {"t": "pm", "sessionid": "7", "udid": "G:alex"}})",
         screens::kPmMessages},
        {"an upload", R"({"alert": "Look", "custom": {"t": "seed", "id": "5"}})", screens::kSeed},
        {"a user", R"({"alert": "Look", "custom": {"t": "user", "user": "G:robin"}})", screens::kProfile},
        {"a report answer", R"({"alert": "Look", "custom": {"t": "reportNotif", "id": "3"}})", screens::kSeedList,
         "Dealt with"},
        {"news", R"({"alert": "Look", "custom": {"t": "news"}})", screens::kNews},
        {"an ad",
         R"({"alert": "Look", "custom": {"t": "ad", "url": "https://example.org/"}})",
         screens::kSeedList,
         "",
         {"https://example.org/"}},
        {"an ad of a file", R"({"alert": "Look", "custom": {"t": "ad", "url": "file:///etc/passwd"}})",
         screens::kSeedList},
        {"no kind", R"({"alert": "Two\nlines"})", screens::kSeedList, "Two. lines"},
        {"malformed custom fields", R"({"alert": "Odd", "custom": "t=news"})", screens::kSeedList, "Odd"},
        {"a kind that is no text", R"({"alert": "Odd", "custom": {"t": 5}})", screens::kSeedList, "Odd"},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.what);
        phone.replace([](PhoneSetup&) {});
        // Every round prepares the replies for all kinds on its new phone, so a row does not have
        // to say which it needs.
        knowConversation();
        wire().answer("get_specific_seed", kOneUpload);
        wire().answer("get_resolveMessage_of_report", "Dealt with");

        const auto notification = parsePushNotification(json::parseObject(one.notification).value());
        ASSERT_TRUE(notification);
        // Goes through the notifier's arguments and back, so a field lost on either side shows up
        // here. The program name comes first because parseOptions() expects a full command line.
        const Options options = parseOptions(QStringList("tollundra") + launchArguments({}, *notification));
        phone.launch({.link = options.link, .notification = options.notification});
        phone.wait(100ms);
        EXPECT_EQ(phone.screen(), one.screen);
        if (!one.shows.isEmpty()) {
            // The answer to a report comes as an alert and a plain text as a notice, so either
            // place will do.
            EXPECT_TRUE(phone.sees(one.shows) || phone.alert().message == one.shows);
        }
        EXPECT_EQ(recorded().opener.opened, one.opened);
    }
}

TEST_F(NotificationJourney, ALaunchingNotificationThatDoesNotParseIsIgnored) {
    // It has a kind but no alert text, so the whole notification is dropped with one warning. The
    // start goes on as usual and News stays closed.
    const Options options = parseOptions({"tollundra", "--notification", R"({"custom": {"t": "news"}})"});
    EXPECT_FALSE(options.notification);
    EXPECT_EQ(options.warnings.size(), 1);
    phone.launch({.notification = options.notification});
    EXPECT_EQ(phone.screen(), screens::kSeedList);
}

// The notifier's click reaches an app that runs by the second launch's channel.
TEST_F(NotificationJourney, AClickWhileTheAppRunsCountsAsATapOnItsNotice) {
    wire().hold("getAppInfo");
    phone.launch();
    // A click during the splash is lost, like a tap on a notice there, and nothing catches up on
    // it after the release.
    systemEvents().onOpenNotification.notify({"Look", QJsonObject{{"t", "news"}}});
    wire().release("getAppInfo");
    phone.settle();
    EXPECT_EQ(phone.screen(), screens::kSeedList);

    // Without custom fields the click leaves the screen as it is; the next one, with a kind, opens
    // News.
    systemEvents().onOpenNotification.notify({"Look"});
    phone.settle();
    EXPECT_EQ(phone.screen(), screens::kSeedList);
    systemEvents().onOpenNotification.notify({"Look", QJsonObject{{"t", "news"}}});
    phone.settle();
    EXPECT_EQ(phone.screen(), screens::kNews);
}

TEST_F(NotificationJourney, AMessageWaitsForASlowLogIn) {
    knowConversation();
    wire().hold("addUser");
    phone.launch({.notification = PushNotification{"Look", message()}});
    // The start does not wait for the log-in: the list is up, no indicator turns and the
    // conversation has not been asked for. The message is kept and opens when the held reply
    // arrives.
    phone.wait(10s);
    EXPECT_EQ(phone.screen(), screens::kSeedList);
    EXPECT_FALSE(isActivityIndicatorShown());
    EXPECT_THAT(wire().requests(kFindConversation), IsEmpty());

    wire().release("addUser");
    phone.settle();
    EXPECT_EQ(phone.screen(), screens::kPmMessages);
}

TEST_F(NotificationJourney, ASecondMissingUserOffersAMail) {
    phone.launch();
    wire().answer("getUserInfo", R"({"hasUser": false})");
    // The first time the alert offers just "Ok". The second miss in the same run adds "Email",
    // which opens a draft to the support address.
    follow({{"t", "user"}});
    EXPECT_EQ(phone.alert().buttons, QStringList{"Ok"});
    dismissAlert();
    follow({{"t", "user"}});
    dismissAlert("Email");
    EXPECT_EQ(recorded().mailComposer.drafts.at(0).to, QStringList{"support@example.org"});
}

using LinkJourney = NotificationJourney;

TEST_F(LinkJourney, AUserLinkOpensTheProfileOrTheSearch) {
    const Player steve = community.addUser({.nickname = "Steve", .usertag = "Steve_12"});
    // Scheme and path are read without regard to case, and %5F is decoded to an underscore. The
    // usertag itself keeps its capitals on the way to the server.
    phone.launch({.link = "TOLLUNDRA://U/Steve%5F12"});
    EXPECT_EQ(wire().last("getUserByUsertag").params["usertag"], "Steve_12");
    EXPECT_EQ(phone.screen(), screens::kProfile);
    EXPECT_EQ(tops().fetchUdid, steve.udid);
    EXPECT_EQ(wayBack(), QStringList{screens::kSeedList});

    // An unknown usertag leads to a search for it, set in quotation marks.
    phone.openLink("tollundra://@nobody");
    EXPECT_EQ(phone.screen(), screens::kFollowersList);
    EXPECT_EQ(tops().searchString, "\"nobody\"");

    // A failed request is not taken for an unknown user: it raises an alert and starts no search.
    wire().fail("getUserByUsertag");
    phone.openLink("tollundra://@alex");
    EXPECT_EQ(dismissAlert(), "Oops!");
    EXPECT_FALSE(isActivityIndicatorShown());
}

TEST_F(LinkJourney, AShareLinkOpensItsUploadOrVideo) {
    phone.launch();
    wire().answer("get_specific_seed", kOneUpload);
    // The form of the code decides: a number such as 5 is asked for as an upload, while "abc1"
    // goes to the video feed.
    phone.openLink(shareLink("5"));
    EXPECT_EQ(wire().last("get_specific_seed").params["seedid"], "5");
    EXPECT_EQ(phone.screen(), screens::kSeed);

    // The reply is script, not bare JSON: 27 filler characters and a bracket stand before the
    // object and a bracket and semicolon after it, which have to be cut away before parsing.
    wire().answer("feeds/api/videos/abc1?v=2&alt=json-in-script", QByteArray(27, 'f') + R"(({"entry": {
        "title": {"$t": "Caves &amp; cliffs"}, "published": {"$t": "2014-03-01T10:00:00.000Z"},
        "author": [{"name": {"$t": "Deep Digs"}, "uri": {"$t": "http://site.test/feeds/api/users/deepdigs"}}],
        "media$group": {"media$content": [{"url": "http://site.test/v/abc1?version=3"}]}}});)");
    phone.openLink(shareLink("abc1"));
    // Stops the test if no video page is on top, as the next line follows the pointer.
    ASSERT_NE(tops().pageAs<VideoPage>(), nullptr);
    const VideoRecord video = *tops().pageAs<VideoPage>()->records.at(0);
    // The entity in the title is decoded, the date is cut to its day, and the channel comes from
    // the end of the author's address, "deepdigs", not from the displayed name "Deep Digs".
    EXPECT_EQ(QStringList({video.id, video.title, video.date, video.channelname}),
              QStringList({"abc1", "Caves & cliffs", "2014-03-01", "deepdigs"}));
}

TEST_F(LinkJourney, LinksDuringStartUpAndOfNoKnownFormAreIgnored) {
    wire().hold("getAppInfo");
    // This address names no target. The one sent while the app info is held does name a user, but
    // it is dropped, not kept for later, unlike a link given to the launch itself.
    phone.launch({.link = "tollundra://"});
    phone.openLink("tollundra://@alex");
    wire().release("getAppInfo");
    phone.settle();
    phone.openLink("tollundra://x");
    EXPECT_EQ(phone.screen(), screens::kSeedList);
    // No lookup was sent at all, so the list is not merely what a failed link fell back to.
    EXPECT_THAT(wire().requests("getUserByUsertag"), IsEmpty());
}

}  // namespace
}  // namespace tollundra
