#include "server/model/notifications.h"

#include "core/app_data.h"
#include "journeys/messages/messaging.h"
#include "platform/native/activity_indicator.h"
#include "protocol/share_code.h"

namespace tollundra {
namespace {

using testing::IsEmpty;

class NotificationList : public Messaging {
protected:
    void notify(const QString& message, const QJsonObject& custom, const QString& header = "News") {
        community.transact([&](const server::Context& context) {
            server::notify(context, Community::user(context, me).id, {server::Topic::News, header, message, custom});
        });
    }

    void openProfile() {
        phone.launch();
        phone.tapImage("categories.png");
        phone.tap(me.nickname);
    }
    void openList() {
        openProfile();
        phone.scrollTo("Notifications");
        phone.tap("Notifications");
    }
    void goBack() { phone.tapImage(phone.screen() == screens::kPmMessages ? "back2.png" : "back.png"); }
    void flipSwitchOf(const QString& label) { phone.tapAt({screenWidth() - 30, phone.pointOf(label).y()}); }

    // The tops that a screen further down would miss if a way back popped too much or too little.
    static QString level() {
        const SceneProperties tops = creator::getSceneProperties();
        return QStringList{tops.page,
                           tops.prevScene,
                           tops.section,
                           tops.category,
                           tops.platform,
                           tops.pageLabel,
                           tops.searchString,
                           tops.fetchUdid,
                           tops.script,
                           QString::number(tops.taps),
                           QString::number(tops.pop),
                           tops.pageTable ? "page" : ""}
            .join('|');
    }
};

TEST_F(NotificationList, WhatIsNewIsMarkedUntilTheNextVisit) {
    notify("Behave", {{"t", "warning"}}, "Warning!");
    notify("Odd", {{"t", "neutral"}}, "../back");
    openList();
    EXPECT_TRUE(phone.sees("4 new notifications"));
    for (const char* image : {"notification-newIcon.png", "notificationIcons/newfollower.png",
                              "notificationIcons/warning.png", "notificationIcons/empty.png"}) {
        EXPECT_TRUE(phone.seesImage(image)) << image;
    }
    wire().clear();
    phone.tap("Behave");
    phone.tap("Odd");
    EXPECT_THAT(wire().actions(), IsEmpty());

    goBack();
    EXPECT_EQ(wire().last("get_profile_stats").params["lastNotif"].toInteger(), creator::readAppData()->last_notif);
    phone.scrollTo("Notifications");
    phone.tap("Notifications");
    EXPECT_TRUE(phone.sees("0 new notifications"));
    EXPECT_FALSE(phone.seesImage("notification-newIcon.png"));
}

TEST_F(NotificationList, EachRowOpensItsScreenAndComesBack) {
    community.rate(bo, community.addUpload({.title = "Islands", .owner = me}), 4);
    write(bo, {me}, "Hello there");
    notify("A new version", {{"t", "snapshot"}});
    const std::pair<QString, QString> rows[] = {{"A new version", screens::kUpdates},
                                                {"Hello there", screens::kPmMessages},
                                                {"Bo gave", screens::kSeed},
                                                {"Cy is now following", screens::kProfile}};
    openProfile();
    const QString profileLevel = level();
    phone.scrollTo("Notifications");
    phone.tap("Notifications");
    const QString listLevel = level();
    for (const auto& [text, screen] : rows) {
        phone.tapPart(text);
        ASSERT_EQ(phone.screen(), screen);
        goBack();
        ASSERT_EQ(phone.screen(), screens::kNotifications);
        EXPECT_EQ(level(), listLevel) << screen.toStdString();
    }
    goBack();
    EXPECT_EQ(level(), profileLevel);
}

TEST_F(NotificationList, ComingBackReloadsAllPagesAtTheSamePlace) {
    for (int number = 70; number > 0; --number) notify("Note " + QString::number(number), server::opensUser(bo.udid));
    openList();
    phone.scrollTo("Note 35");
    const QPointF place = phone.pointOf("Note 35");
    phone.tap("Note 35");
    goBack();
    EXPECT_EQ(wire().last("get_notifications").params["pop"], 60);
    EXPECT_NEAR(phone.pointOf("Note 35").y(), place.y(), 1);

    phone.scrollTo("Note 70");
    EXPECT_EQ(wire().last("get_notifications").params["start"], 60);
}

TEST_F(NotificationList, ARowWithBrokenFieldsEndsInItsKindsAlert) {
    wire().answer("get_notifications",
                  R"({"notifications": [{"id": "3", "type": "user", "message": "Who?", "custom": "[1"}]})");
    openList();
    phone.tap("Who?");
    EXPECT_EQ(phone.alert().title, "Error");
    EXPECT_FALSE(isActivityIndicatorShown());
}

TEST_F(NotificationList, WithoutPushNotificationsItOffersToTurnThemOn) {
    recorded().push.token.reset();
    openList();
    EXPECT_THAT(wire().requests("get_notifications"), IsEmpty());
    phone.tapImage("settingsbtn.png");
    EXPECT_TRUE(phone.alert().message.startsWith("In order to modify"));
    phone.tap("Later");

    const int before = recorded().push.registrations;
    phone.tapImage("notifications-activatePush.png");
    phone.tap("Turn it on");
    EXPECT_EQ(recorded().push.registrations, before + 1);
}

using NoticesAndLinks = NotificationList;

TEST_F(NoticesAndLinks, LeadBackToATopLevel) {
    const QString upload = QString::number(community.addUpload({.title = "Islands"}));
    const QString conversation = write(bo, {me}, "Hello there");
    const auto tapNotice = [this](const QJsonObject& custom) {
        return [this, custom] {
            phone.receivePush("Look", custom);
            phone.tap("Look");
        };
    };
    const struct {
        std::function<void()> follow;
        QString shown;
        QStringList way;
    } cases[] = {
        {tapNotice(server::opensUser(bo.udid)), "Bo", {screens::kProfile, screens::kSeedList}},
        {tapNotice(server::opensUpload(upload)), "Islands", {screens::kSeed, screens::kSeedList}},
        {[&] { phone.openLink(shareLink(upload)); }, "Islands", {screens::kSeed, screens::kSeedList}},
        {[&] { phone.openLink("tollundra://@cy"); }, "Cy", {screens::kProfile, screens::kSeedList}},
        {tapNotice({{"t", "pm"}, {"sessionid", conversation}, {"udid", me.udid}}),
         "Hello there",
         {screens::kPmMessages, screens::kPmMenu, screens::kProfile}},
        {tapNotice({{"t", "news"}}), "Minecraft News", {screens::kNews}},
        {tapNotice({{"t", "snapshot"}}), "Updates", {screens::kUpdates}},
    };
    phone.launch();
    for (const auto& one : cases) {
        SCOPED_TRACE(one.shown.toStdString());
        one.follow();
        EXPECT_TRUE(phone.seesPart(one.shown));
        QStringList way{phone.screen()};
        while (way.size() < one.way.size()) {
            goBack();
            way << phone.screen();
        }
        EXPECT_EQ(way, one.way);
        EXPECT_TRUE(phone.seesImage("categories.png"));
        if (phone.screen() == screens::kSeedList) {
            EXPECT_TRUE(phone.sees("Islands"));
        }
    }
}

TEST_F(NoticesAndLinks, AReportsAnswerShowsFromTheListAndBeforeTheLogIn) {
    community.makeModerator(bo);
    const QJsonObject report{
        {"type", "upload"}, {"reportid", community.addUpload()}, {"reason", "Spam"}, {"message", ""}};
    community.call("submitReport", report, me);
    community.call("mark_report_as_resolved", {{"reportid", 1}, {"message", "Well spotted"}}, bo);
    openList();
    phone.tap("Report Processed!");
    EXPECT_EQ(phone.alert().message, "Well spotted");

    phone.restart({.notification = PushNotification{"Look", QJsonObject{{"t", "reportNotif"}, {"id", "1"}}}});
    EXPECT_EQ(phone.alert().message, "Well spotted");
    EXPECT_EQ(phone.screen(), screens::kSeedList);
}

class PushSettings : public NotificationList {
protected:
    void openSettings() {
        openList();
        phone.tapImage("settingsbtn.png");
    }
};

TEST_F(PushSettings, ASwitchWaitsForTheServerAndShowsWhatItStored) {
    openSettings();
    EXPECT_FALSE(phone.sees("Moderator"));
    wire().hold("update_notification_settings");
    flipSwitchOf("New follower");
    flipSwitchOf("New follower");
    ASSERT_EQ(wire().requests("update_notification_settings").size(), 1);
    EXPECT_EQ(wire().last("update_notification_settings").params["key"], "newfollower");
    EXPECT_EQ(wire().last("update_notification_settings").params["val"], "no");
    wire().release("update_notification_settings");
    phone.settle();

    wire().answer("update_notification_settings", "What?");
    for (int attempt = 0; attempt < 2; ++attempt) flipSwitchOf("New follower");
    EXPECT_EQ(wire().requests("update_notification_settings").size(), 3);
    EXPECT_EQ(wire().last("update_notification_settings").params["val"], "yes");
}

TEST_F(PushSettings, EverySwitchHasAKeyThatTheServerKnows) {
    community.makeModerator(me);
    openSettings();
    QStringList sent;
    for (const char* label : {"New follower", "New private messages", "Upload approved", "New ratings", "New comments",
                              "New upload by follow", "New comment replies", "Reports processed",
                              "New moderator upload", "News", "Updates"}) {
        flipSwitchOf(label);
        sent << wire().last("update_notification_settings").params["key"].toString();
    }
    QStringList known;
    for (const server::PushSwitch& entry : server::kPushSwitches) known << entry.key;
    EXPECT_EQ(sent, known);
}

TEST_F(PushSettings, AFollowedUserCanBeFoundSilencedAndVisited) {
    openProfile();
    const QString profileLevel = level();
    phone.tapImage("settingsbtn.png");
    phone.tap("Notifications settings");
    phone.tap("Choose specific users");
    flipSwitchOf("Bo");
    EXPECT_EQ(phone.alert().message, "You will not be notified when Bo posts a new upload.");
    phone.tap("Ok");

    phone.tap("Cy");
    EXPECT_EQ(phone.screen(), screens::kProfile);
    goBack();
    EXPECT_EQ(wire().requests("get_followingsWithNotifications").size(), 1);
    flipSwitchOf("Bo");
    EXPECT_EQ(phone.alert().title, "Activated");
    phone.tap("Ok");

    phone.tapAt({screenWidth() / 2, 80});
    phone.type("nobody\n");
    EXPECT_TRUE(phone.sees("You are not following anyone yet"));

    for (const QString& screen : {screens::kNotificationSettings, screens::kAccountSettings, screens::kProfile}) {
        goBack();
        EXPECT_EQ(phone.screen(), screen);
    }
    EXPECT_EQ(level(), profileLevel);
}

TEST_F(PushSettings, FollowedUsersComeFiftyAtATimeAndAreKeptForTheWayBack) {
    for (int number = 1; number <= 110; ++number)
        community.follow(me, community.addUser(QString("Pal %1").arg(number, 3, 10, QChar('0'))));
    openProfile();
    phone.tapImage("settingsbtn.png");
    phone.tap("Notifications settings");
    phone.tap("Choose specific users");
    const auto asked = [this] {
        const auto& params = wire().last("get_followingsWithNotifications").params;
        return std::pair{params["start"].toInt(), params["pop"].toInt()};
    };
    EXPECT_EQ(asked(), std::pair(0, 50));
    phone.scrollTo("Pal 060");
    EXPECT_EQ(asked(), std::pair(50, 50));
    flipSwitchOf("Pal 060");
    phone.tap("Ok");

    const QPointF place = phone.pointOf("Pal 060");
    phone.tap("Pal 060");
    EXPECT_EQ(phone.screen(), screens::kProfile);
    goBack();
    EXPECT_EQ(wire().requests("get_followingsWithNotifications").size(), 2);
    EXPECT_NEAR(phone.pointOf("Pal 060").y(), place.y(), 1);
    EXPECT_EQ(community
                  .call("get_followingsWithNotifications",
                        {{"fetchUdid", me.udid}, {"searchString", "Pal 060"}, {"start", 0}, {"pop", 1}}, me)
                  .object()["users"][0]["notification"],
              "no");
    phone.scrollTo("Pal 110");
    EXPECT_EQ(asked(), std::pair(100, 50));

    phone.scrollTo("Search..");
    phone.tap("Search..");
    phone.type("Pal\n");
    EXPECT_EQ(asked(), std::pair(0, 30));
    phone.scrollTo("Pal 040");
    EXPECT_EQ(asked(), std::pair(30, 50));
}

}  // namespace
}  // namespace tollundra
