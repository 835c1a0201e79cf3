/*
 * Publishes an announcement on the community's host, starts the app and checks what the player
 * gets to see: a native pop-up, a picture or nothing. Tests call publish() before the launch or
 * restart that is to fetch the announcement, and shown() reads the outcome off the phone. What a
 * dismissal leaves behind is read back from the stored app data, whose "alerts" entry holds the id
 * of the last announcement handled.
 */
#include "journeys/support/shell_journey.h"
#include "protocol/json.h"
#include "support/test_pictures.h"

namespace tollundra {
namespace {

class AnnouncementJourney : public ShellJourney {
protected:
    // Takes the inside of a JSON object without its braces and lays it over a complete default, so
    // a test names just what it changes: "id": 2 replaces the 4, while "repeat" is added as a new
    // key.
    void publish(const QByteArray& fields) {
        QJsonObject announcement = json::parseObject(R"({
            "id": 4, "header": "Hear ye", "message": "News!", "link": "https://example.org/picture",
            "buttons": [{"label": "Later", "link": ""}, {"label": "Read", "link": "https://example.org/read"}],
            "imgpath": "alert-4.png", "imgwidth": 200, "imgheight": 300, "bgColor": [0, 0, 0, 200],
            "closex": "no", "closey": "no", "closewidth": 40, "closeheight": 40, "closeAnchor": "topRight"})")
                                       .value();
        announcement["imgurl"] = community.site() + "alert/4.png";
        const QJsonObject changes = json::parseObject('{' + fields + '}').value();
        for (const QString& key : changes.keys()) announcement[key] = changes[key];
        community.setSiteFile("alert/4.png", pictureBytes({8, 8}, "png"));
        community.setHostFile("announcement", announcement);
    }
    // Buttons are looked for first, so a picture behind a pop-up would go unreported. Without them
    // the pixel at the centre of the screen decides.
    QString shown() const {
        if (!phone.alert().buttons.isEmpty()) return "popup";
        return phone.screenshot().pixelColor(screenRect().center().toPoint()) == Qt::darkGreen ? "picture" : "nothing";
    }
};

TEST_F(AnnouncementJourney, TheFlagsAndTheEditionChooseTheForm) {
    // Each row gives the fields, then the result in Pro and in Lite. With both flags false Pro
    // falls back to the pop-up and Lite to the picture. The text "yes" does not count as true, and
    // an unknown closeAnchor keeps the picture away in both.
    const std::vector<std::array<const char*, 3>> cases{
        {R"("alwaysShowNativePopup": true, "alwaysShowCustomImage": true)", "popup", "popup"},
        {R"("alwaysShowNativePopup": false, "alwaysShowCustomImage": false)", "popup", "picture"},
        {R"("alwaysShowNativePopup": false)", "nothing", "picture"},
        {R"("alwaysShowNativePopup": "yes", "alwaysShowCustomImage": true)", "picture", "picture"},
        {R"("alwaysShowCustomImage": false)", "popup", "nothing"},
        {R"("alwaysShowNativePopup": true, "adr": "org.example.tollundra.lite")", "popup", "nothing"},
        {R"("alwaysShowCustomImage": true, "closeAnchor": "nowhere")", "nothing", "nothing"}};
    for (const auto& [fields, inPro, inLite] : cases) {
        publish(fields);
        for (const Edition edition : {Edition::Pro, Edition::Lite}) {
            phone.replace([edition](PhoneSetup& setup) { setup.edition = edition; });
            phone.launch();
            EXPECT_EQ(shown(), edition == Edition::Pro ? inPro : inLite) << fields;
        }
    }
}

TEST_F(AnnouncementJourney, APopUpComesOnceUnlessItRepeats) {
    publish(R"("alwaysShowNativePopup": true, "repeat": false)");
    phone.launch();
    EXPECT_EQ(dismissAlert("Read"), "Hear ye");
    EXPECT_EQ(recorded().opener.opened, QStringList{"https://example.org/read"});
    EXPECT_TRUE(appdata().featuredBadge.contains("PC"));
    phone.restart();
    EXPECT_EQ(shown(), "nothing");

    // A repeating announcement comes up although its id 2 lies below the stored 4, and dismissing
    // it leaves that 4 in place. "Later" has an empty link, so nothing is opened.
    publish(R"("alwaysShowNativePopup": true, "repeat": true, "id": 2)");
    phone.restart();
    dismissAlert("Later");
    EXPECT_EQ(recorded().opener.opened, QStringList());
    EXPECT_EQ(creator::readAppData()->stored["alerts"], 4);
}

TEST_F(AnnouncementJourney, AReplyThatIsNoJsonShowsNothingAndStoresNothing) {
    // The second reply lacks its closing brace: its readable beginning must not be used either.
    for (const QByteArray& reply : {QByteArray("Not found"), QByteArray(R"({"id": 4, "repeat": false)")}) {
        phone.quit();
        wire().answer("checkAlert", reply);
        phone.launch();
        EXPECT_EQ(phone.alert(), Alert()) << reply.toStdString();
        EXPECT_EQ(creator::readAppData()->stored["alerts"], "") << reply.toStdString();
    }
}

TEST_F(AnnouncementJourney, TheTextThatEarlierVersionsKeptStillMarksTheLastOneHandled) {
    publish(R"("alwaysShowNativePopup": true, "repeat": false)");
    phone.launch();
    dismissAlert("Later");
    // Replaces the id that the dismissal has just stored by its text form, and writes it out so
    // that the restart reads it from there.
    appdata().alerts = QString("4");
    creator::updateAppData();
    phone.restart();
    EXPECT_EQ(shown(), "nothing");

    publish(R"("alwaysShowNativePopup": true, "repeat": false, "id": 5)");
    phone.restart();
    EXPECT_EQ(dismissAlert("Later"), "Hear ye");
    EXPECT_EQ(creator::readAppData()->stored["alerts"], 5);
}

TEST_F(AnnouncementJourney, APictureOpensItsLinkExceptInItsCloseArea) {
    publish(R"("alwaysShowCustomImage": true)");
    phone.launch();
    // Outside the picture, so it neither closes it nor opens the link.
    phone.tapAt({5, 5});
    EXPECT_EQ(shown(), "picture");
    EXPECT_FALSE(File::temporary("alert-4.png").exists());
    // The picture is 200 by 300 around the centre, so its top right corner lies at (+100, -150).
    // This tap is 10 inside both edges and falls within the 40 by 40 close area.
    phone.tapAt(screenRect().center() + QPointF(90, -140));
    EXPECT_EQ(shown(), "nothing");
    EXPECT_EQ(recorded().opener.opened, QStringList());

    // Closing did not mark the announcement as handled: without a "repeat" field it comes again
    // after the restart.
    phone.restart();
    phone.tapAt(screenRect().center());
    EXPECT_EQ(shown(), "nothing");
    EXPECT_EQ(recorded().opener.opened, QStringList{"https://example.org/picture"});
}

}  // namespace
}  // namespace tollundra
