/*
 * Starts the app against the test community and checks where start-up ends: the screen or alert
 * shown, the files left on disk and the requests made. Tests that need to look midway build an App
 * themselves, because launch lets frames pass until things are quiet. A restart keeps the stored
 * files while replace begins with an empty folder, which separates what is remembered from what is
 * fetched anew. Held or prepared replies and device facts have to be set after replace, since it
 * builds new services.
 */
#include "core/section_files.h"
#include "journeys/support/shell_journey.h"
#include "platform/display/display.h"
#include "platform/native/activity_indicator.h"
#include "support/test_pictures.h"

namespace tollundra {
namespace {

using StartUpJourney = ShellJourney;

QString splashImage() { return "Default-667h.png"; }

TEST_F(StartUpJourney, ARegisteredPlayerIsAskedNothing) {
    phone.launch();
    EXPECT_EQ(phone.screen(), screens::kSeedList);
    EXPECT_EQ(phone.alert(), Alert());
    EXPECT_FALSE(phone.seesImage(splashImage()));
    EXPECT_EQ(globals().udid, me.udid);
    EXPECT_EQ(tops().listPos, kTopPadding);
    EXPECT_EQ(recorded().push.badge, 0);
    EXPECT_EQ(wire().last("getAppInfo").params["pro"], "yes");
}

TEST_F(StartUpJourney, TheSplashSaysMoreTheLongerItWaits) {
    const QString hint = "(Make sure you have an internet connection)";
    wire().hold("getAppInfo");
    // Built directly, since launch would let time run on while the reply is held and the waits
    // below could no longer be counted from zero.
    const App app;
    // The waits add up to about 6.8 s with a bare splash, 7.25 s with the first loading text and
    // 16.75 s with the hint.
    phone.wait(6800ms);
    EXPECT_TRUE(phone.seesImage(splashImage()));
    EXPECT_FALSE(phone.seesPart("Loading"));
    phone.wait(450ms);
    EXPECT_TRUE(phone.sees("Loading."));
    EXPECT_FALSE(phone.sees(hint));
    phone.wait(9500ms);
    EXPECT_TRUE(phone.sees(hint));
}

TEST_F(StartUpJourney, WithoutUsableSettingsItStaysOnTheSplash) {
    for (const auto& [body, status] : {std::pair("", 500), {"<html>", 200}, {"{}", 200}}) {
        // An empty change still gives a new folder and new services, so no case starts with what
        // the one before stored. It comes before answer, which it would otherwise wipe out.
        phone.replace([](PhoneSetup&) {});
        wire().answer("getAppInfo", body, status);
        phone.launch();
        EXPECT_EQ(dismissAlert(), "Internet error") << body;
        EXPECT_TRUE(phone.seesImage(splashImage()));
        EXPECT_EQ(phone.screen(), "");
    }
}

TEST_F(StartUpJourney, QuittingMidwayLeavesNothingBehind) {
    wire().hold("getUserByUsertag");
    {
        // The inner scope destroys the App while its request is still held, which is the moment
        // under test.
        const App app({.link = "tollundra://@alex"});
        systemEvents().onStart.notify();
        phone.wait(1s);
        EXPECT_TRUE(isActivityIndicatorShown());
    }
    EXPECT_TRUE(stage().children().empty());
    EXPECT_FALSE(isActivityIndicatorShown());
    // The reply comes in after the App is gone, so a callback that had outlived it would run here.
    wire().release("getUserByUsertag");
    wire().settle();
}

TEST_F(StartUpJourney, OldPicturesAreClearedAndTheRestIsKept) {
    std::vector<File> stale{File::documents("photo.jpg"), File::documents("history.txt")};
    std::vector<File> kept{File::documents("custombg1.png"), File::documents("pc.txt"), File::documents("avatars.bin")};
    // Some names differ by little from those kept below: iconsSections-seeds.png has to go, while
    // iconsSections2-seeds.png has to stay.
    for (const char* name : {"download-12", "alert-3.png", "uploads-7.png", "5.jpg", "snapshot12.jpg",
                             "iconsSections-seeds.png", "otherApps-Gone.png"}) {
        stale.push_back(File::temporary(name));
    }
    for (const char* name : {"mask-320x480.png", "iconsSections2-seeds.png", "custombg-retired.jpg"})
        kept.push_back(File::temporary(name));
    for (const File& file : stale) file.write("old");
    for (const File& file : kept) file.write("old");

    phone.launch();
    for (const File& file : stale) EXPECT_FALSE(file.exists()) << file.name().toStdString();
    for (const File& file : kept) EXPECT_EQ(file.read(), "old") << file.name().toStdString();
}

TEST_F(StartUpJourney, SettingsFilesOfEarlierVersionsAreAdopted) {
    File::documents("alerts.txt").write("17");
    // The two line endings differ on purpose: both must be cut off, leaving "one" and "two".
    File::documents("tutorials.txt").write("one\r\ntwo\n");
    phone.launch();
    EXPECT_FALSE(File::documents("alerts.txt").exists());
    // The old file is gone by now, so the 17 found after the restart must come from what the first
    // launch stored.
    phone.restart();
    EXPECT_EQ(std::get<QString>(appdata().alerts), "17");
    // A superset, because the phone's setup has already put its own hints into the same set.
    EXPECT_THAT(appdata().tutorials, testing::IsSupersetOf({QString("one"), QString("two")}));
}

TEST_F(StartUpJourney, IconsAreFetchedOnceAndSeenListsStarted) {
    phone.launch();
    EXPECT_TRUE(platformIconFile("Skins", "All").exists());
    EXPECT_TRUE(platformIconFile("Seeds", "PC").exists());
    EXPECT_TRUE(sectionIconFile("Off topic").exists());
    EXPECT_TRUE(File::documents("pc.txt").exists());
    EXPECT_TRUE(File::documents("creations.txt").exists());
    EXPECT_FALSE(File::documents("seeds.txt").exists());
    EXPECT_TRUE(appdata().featuredBadge.contains("PC"));

    phone.restart();
    EXPECT_THAT(wire().requests("icons/"), testing::IsEmpty());
}

TEST_F(StartUpJourney, TheStoredBackgroundIsShownOrReplaced) {
    const auto restartWith = [this](std::variant<int, QString> background) {
        // The change is written out before the restart, which destroys the running app and
        // whatever it holds only in memory.
        appdata().background = std::move(background);
        creator::updateAppData();
        phone.restart();
    };
    phone.launch();
    restartWith(7);
    EXPECT_EQ(globals().bgPath, File::asset("bg7.jpg"));
    restartWith(99);
    EXPECT_TRUE(globals().bgPath.exists());

    File::documents("custombg3.jpg").write(pictureBytes({8, 8}));
    restartWith("custombg3.jpg");
    // This further start has to work from what the previous one stored, with the picture now under
    // the name custombg0.jpg.
    phone.restart();
    EXPECT_TRUE(phone.seesImage("custombg0.jpg"));
    EXPECT_FALSE(File::documents("custombg3.jpg").exists());

    restartWith("gone.jpg");
    EXPECT_EQ(globals().bgPath.folder(), Folder::Assets);
    // The missing file's name must also be replaced in the stored data: std::get throws if the
    // variant still holds a string.
    EXPECT_EQ(std::get<int>(creator::readAppData()->background), 0);
}

TEST_F(StartUpJourney, ANewerVersionIsOffered) {
    // These values live in the community, not in the phone, so they survive the replace below.
    community.setAppInfo("liveAppVersion", 803);
    community.setAppInfo("liveAppVersionDots", "8.0.3");
    phone.replace([](PhoneSetup& setup) { setup.edition = Edition::Lite; });
    phone.launch();
    EXPECT_EQ(dismissAlert("Update"), "Tollundra Lite 8.0.3 available!");
    EXPECT_EQ(recorded().opener.opened, QStringList{community.site() + "store/lite"});
}

TEST_F(StartUpJourney, OnlyTheSimulatorTakesTheTestSettings) {
    for (const QString environment : {"device", "simulator"}) {
        phone.replace([](PhoneSetup&) {});
        recorded().facts.environment = environment;
        recorded().settings.simulatorGlobals = {"defaultPlatform=Console", "moderator=true"};
        // Constructing the App is enough here: the globals are read before any start event or
        // frame.
        const App app;
        EXPECT_EQ(globals().defaultPlatform == "Console", environment == "simulator");
        EXPECT_EQ(globals().moderator, environment == "simulator");
    }
}

}  // namespace
}  // namespace tollundra
