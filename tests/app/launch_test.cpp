/*
 * Checks how the program starts, from its arguments and settings to what several launches on one
 * folder share. One test runs the built program itself and reads its errors; the others call the
 * launch code directly. A temporary folder, new for each test, serves as home, settings folder or
 * data folder.
 */
#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTcpSocket>
#include <QTemporaryDir>

#include "app/launch/embedded_server.h"
#include "app/launch/options.h"
#include "app/launch/single_instance.h"
#include "platform/desktop/secrets.h"
#include "platform/device/build_settings.h"
#include "protocol/constants.h"
#include "protocol/local_server.h"
#include "support/printers.h"

namespace tollundra {
namespace {

class Launch : public testing::Test {
protected:
    // Loads the text as the data folder's settings, with the arguments on top. The program's name
    // goes in front of them because parseOptions() expects a full command line.
    BuildSettings settingsWith(const QByteArray& file, const QStringList& arguments = {}) {
        writePrivateFile(scratch.filePath("settings.ini"), file);
        return BuildSettings(loadSettings(parseOptions(QStringList("tollundra") + arguments), scratch.path()));
    }

    // Only opens a connection to the site's host and port; no request is sent.
    static bool answers(const QString& site) {
        QTcpSocket socket;
        socket.connectToHost(QUrl(site).host(), QUrl(site).port());
        return socket.waitForConnected();
    }

    QTemporaryDir scratch;
};

TEST_F(Launch, BadInputGivesOneLineAndWritesNothing) {
    // Each case pairs the arguments with a text that the single error line must contain.
    const std::vector<std::pair<QStringList, const char*>> cases{
        {{"--colour"}, "colour"},
        {{"--site", "example.org"}, "the site"},
        {{"--site", "http://example.org/?a"}, "the site"},
        {{"--device", "10x10"}, "the device"},
        {{"--device", "375x\n"}, "the device"},
        {{"--edition", "gold"}, "the edition"},
        {{"--player", "Alex", "--signed-out"}, "exclude"},
        {{"file:///etc/passwd"}, "link"},
        {{"--notifications", "--player", "Alex"}, "takes only"},
        {{"--notifications", "tollundra://@alex"}, "takes only"},
        {{"--data-dir", "/dev/null/device"}, "data folder"},
        {{}, "display"},
    };
    for (const auto& [arguments, fault] : cases) {
        SCOPED_TRACE(fault);
        QProcess program;
        QStringList environment{"HOME=" + scratch.path(), "LANG=C.UTF-8"};
        // This environment replaces the inherited one, so it names no display. The last case,
        // without arguments, must fail for that reason; the others draw offscreen and so get as
        // far as their own fault.
        if (!arguments.isEmpty()) environment << "QT_QPA_PLATFORM=offscreen";
        program.setEnvironment(environment);
        program.start(QCoreApplication::applicationDirPath() + "/tollundra", arguments);
        ASSERT_TRUE(program.waitForFinished());

        const QByteArray errors = program.readAllStandardError();
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_NE(program.exitCode(), 0);
        EXPECT_THAT(errors.toStdString(), testing::HasSubstr(fault));
        EXPECT_EQ(errors.count('\n'), 1) << errors.toStdString();
        // HOME is this folder too, so a settings or cache folder made on the way would show up
        // here, even a hidden one.
        EXPECT_TRUE(QDir(scratch.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    }
}

TEST_F(Launch, OptionsWinOverTheDataFolderWhichWinsOverTheShippedSettings) {
    const QByteArray file =
        "site = http://file.test\nedition = lite\nappleAppID = 77\nvideoFeedRoot = https://v.test/\n";
    const BuildSettings fromFile = settingsWith(file);
    EXPECT_FALSE(fromFile.isPaidApp);
    EXPECT_EQ(fromFile.reviewPage, "http://file.test/store/reviews?id=77");
    EXPECT_EQ(fromFile.videoFeedRoot, "https://v.test/");
    EXPECT_EQ(fromFile.leaderboardId, "streak.ios.lite");
    EXPECT_EQ(fromFile.partnerMinigames.size(), 5);

    // The options replace the file's site and edition. The device changes the form of the review
    // page's id as well, from the file's 77 to a package name that ends in the edition.
    const auto fromOptions = settingsWith(file, {"--site=https://a.test/b", "--edition=pro", "--device=android"});
    EXPECT_EQ(fromOptions.reviewPage, "https://a.test/b/store/reviews?id=org.example.tollundra.pro");
    EXPECT_EQ(fromOptions.leaderboardId, "streak.android.pro");

    // A misspelt key and a bad value for a known key fail with different types of error.
    EXPECT_THROW(settingsWith("sight = http://file.test"), SettingsError);
    EXPECT_THROW(settingsWith("site = ftp://file.test"), LaunchError);
}

TEST_F(Launch, TheShippedSettingsAgreeWithTheServer) {
    // An empty file overrides nothing, so these are the shipped values. They must equal the
    // server's constants, or the app would call paths that the server does not answer.
    const BuildSettings settings = settingsWith("");
    EXPECT_EQ(settings.appScriptFile, kScriptPath);
    EXPECT_EQ(settings.udidRequestKey, kPlayerKey);
    EXPECT_EQ(settings.imageUploadUrl, kUploadImagePath);
    EXPECT_EQ(settings.profilePictureUploadUrl, kProfilePicturePath);
    EXPECT_EQ(settings.resizeProxyUrl, kResizeProxyPath);
}

TEST_F(Launch, ASecondLaunchHandsItsLinkAndNotificationOverUnchanged) {
    SingleInstance first(scratch.path());
    // The same folder, spelt differently, must still count as the same instance.
    const SingleInstance second(scratch.path() + "/.");
    ASSERT_TRUE(first.isFirst());
    ASSERT_FALSE(second.isFirst());

    const Lifetime lifetime;
    std::vector<LaunchOptions> handed;
    first.onLaunch.add(lifetime, [&](const LaunchOptions& launch) { handed.push_back(launch); });
    // The line break and the nested object must come through the hand-over unchanged.
    const PushNotification notification{"Line\nbreak", QJsonObject{{"t", "pm"}, {"sessionid", "7"}}};
    second.handOver({.link = "tollundra://sQTM_"});
    // Both launches are sent before the loop below runs, so they must arrive separately and in
    // order.
    second.handOver({.notification = notification});
    while (handed.size() < 2) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    EXPECT_EQ(handed[0].link, "tollundra://sQTM_");
    EXPECT_FALSE(handed[0].notification);
    EXPECT_EQ(handed[1].link, "");
    ASSERT_TRUE(handed[1].notification);
    EXPECT_EQ(handed[1].notification->alert, notification.alert);
    EXPECT_EQ(handed[1].notification->custom, notification.custom);
}

TEST_F(Launch, TheHandOverListensOnlyInTheUsersOwnRuntimeFolder) {
    const QTemporaryDir runtime;
    ASSERT_TRUE(QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // An unset variable and an empty one are told apart, so that the end of the test restores
    // exactly what was there.
    const std::optional<QByteArray> saved =
        qEnvironmentVariableIsSet("XDG_RUNTIME_DIR") ? std::optional(qgetenv("XDG_RUNTIME_DIR")) : std::nullopt;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    {
        const SingleInstance first(scratch.path());
        // Sockets are listed only with the System filter.
        EXPECT_EQ(QDir(runtime.path()).entryList({"tollundra-*"}, QDir::System).size(), 1);
    }
    saved ? qputenv("XDG_RUNTIME_DIR", *saved) : qunsetenv("XDG_RUNTIME_DIR");
}

TEST_F(Launch, TheLocalServerIsSharedAndEndsWithItsLastApp) {
    std::optional<EmbeddedServer> starter(scratch.path());
    std::optional<EmbeddedServer> joiner(scratch.path());
    const QString site = starter->site();
    EXPECT_EQ(joiner->site(), site);

    // The app that started the server leaves first. The server must go on for the joiner and end
    // only after that one has left too.
    starter.reset();
    EXPECT_TRUE(answers(site));
    joiner.reset();
    FileLock(scratch.path() + local_server::kServerLock).take();
    EXPECT_FALSE(answers(site));
}

}  // namespace
}  // namespace tollundra
