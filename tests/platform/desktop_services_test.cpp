#include "platform/desktop/desktop_services.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <thread>

#include "platform/desktop/secrets.h"
#include "platform/display/text.h"
#include "support/find_shown.h"
#include "support/platform_fixture.h"
#include "support/recording_services.h"

namespace tollundra {
namespace {

using testing::ElementsAre;

class Desktop : public PlatformTest {
protected:
    void choose(const QString& label) {
        ticker.advance(1s);
        const Text* text = findText(display().systemLayer(), label);
        ASSERT_TRUE(text) << label.toStdString();
        tap(text->screenBounds().center());
    }

    std::optional<GamePlayer> playerOf(const GameNetwork& network) {
        std::optional<GamePlayer> player;
        network.requestPlayer(lifetime, [&](const auto& reported) { player = reported; });
        ticker.advanceFrames(2);
        return player;
    }
};

TEST_F(Desktop, ASecretIsMadeOnceAndOnlyTheUserCanReadIt) {
    const QString path = scratch.filePath("identifier");
    const QString secret = secretAt(path);
    EXPECT_EQ(secret.size(), 32);
    EXPECT_EQ(secretAt(path), secret);
    EXPECT_NE(secretAt(scratch.filePath("other")), secret);
    EXPECT_FALSE(QFile::permissions(path).testAnyFlags(QFile::ReadGroup | QFile::ReadOther));
}

// As the app and its notifier do on a fresh folder: whoever makes it, both get the one that stays.
TEST_F(Desktop, MakersOfTheSameSecretAtOnceGetTheSameOne) {
    for (int round = 0; round < 20; ++round) {
        const QString path = scratch.filePath(QString("secret-%1").arg(round));
        std::array<QString, 4> made;
        {
            std::vector<std::jthread> makers;
            for (QString& secret : made) makers.emplace_back([&] { secret = secretAt(path); });
        }
        EXPECT_THAT(made, testing::Each(secretAt(path))) << round;
    }
}

TEST_F(Desktop, PlayersSwitchOnTheSheetAndKeepTheirIdsAndBestScores) {
    const QString path = scratch.filePath("players.json");
    int resumes = 0;
    systemEvents().onResume.add(lifetime, [&] { ++resumes; });
    LocalGameNetwork network(path, "Alex");
    const auto alex = playerOf(network);
    network.submitScore("streak", 7);
    network.submitScore("streak", 3);

    network.showSignIn();
    choose("New player");
    EXPECT_EQ(playerOf(network)->alias, "Player 2");
    EXPECT_NE(playerOf(network)->id, alex->id);
    network.showSignIn();
    choose("Sign out");
    EXPECT_EQ(resumes, 2);
    EXPECT_EQ(playerOf(LocalGameNetwork(path, std::nullopt)), std::nullopt);

    const LocalGameNetwork nextStart(path, "Alex");
    std::optional<int> best;
    nextStart.requestScore(lifetime, "streak", [&](auto score) { best = score; });
    EXPECT_EQ(playerOf(nextStart), alex);
    EXPECT_EQ(best, 7);
}

TEST_F(Desktop, PushPollsOneAtATimeSurvivesAFailureAndNamesWhatItShowedToTheNextFetch) {
    std::optional<PolledPush> service(std::in_place, scratch.path(), "abc", "d1");
    QStringList alerts;
    int badge = 0;
    service->onNotification.add(lifetime, [&](const PushNotification& got) {
        alerts << got.alert + '/' + got.custom.value_or(QJsonObject())["t"].toString();
    });
    service->onBadgeChanged.add(lifetime, [&](int count) { badge = count; });
    service->setAway(true);
    service->registerDevice();
    service->registerDevice();

    const auto pollAnswering = [&](const QByteArray& body) {
        wire().answer("push/fetch", body);
        ticker.advance(20s);
        wire().settle();
    };
    pollAnswering("<html>");
    pollAnswering(
        R"([{"id": 7, "alert": "Hi", "custom": {"t": "pm"}}, 5, {"alert": "No id"}, {"id": 9, "alert": "Plain"}])");
    EXPECT_THAT(alerts, ElementsAre("Hi/pm", "Plain/"));
    EXPECT_EQ(badge, 2);
    EXPECT_EQ(wire().requests().size(), 2);
    EXPECT_EQ(wire().last("push/fetch").body, "token=abc&identifier=d1&handled=");

    // The notifier of the folder waits while the app runs, and after it names what the app has shown.
    PushQueueClient notifier(scratch.path(), "abc", "d1");
    EXPECT_FALSE(notifier.takeTurn());
    service.reset();
    ASSERT_TRUE(notifier.takeTurn());
    EXPECT_EQ(notifier.fetchRequest("http://site.test/").body, "token=abc&identifier=d1&handled=7%2c9");
    EXPECT_THAT(notifier.receive({200, "[]"}), testing::Optional(testing::IsEmpty()));
    EXPECT_EQ(notifier.fetchRequest("http://site.test/").body, "token=abc&identifier=d1&handled=");
}

TEST_F(Desktop, PickedPhotosAreUprightCopiesAndSavedOnesNeverOverwrite) {
    QImage wide(40, 20, QImage::Format_RGB32);
    wide.fill(Qt::red);
    const File skin = File::documents("skin.jpg");
    const File copy = File::temporary("copy.jpg");
    skin.writePng(wide);
    ASSERT_TRUE(copyUpright(skin.path(), copy));
    EXPECT_EQ(copy.read(), skin.read());

    // A JPEG whose Exif orientation is 6: turned by a quarter.
    const File turned = File::documents("turned.jpg");
    turned.writeJpeg(wide);
    turned.write(turned.read()->insert(
        2, QByteArray::fromHex("ffe10022 457869660000 4d4d002a00000008 0001 011200030000000100060000 00000000")));
    ASSERT_TRUE(copyUpright(turned.path(), copy));
    EXPECT_EQ(QImage(copy.path()).size(), QSize(20, 40));
    EXPECT_FALSE(copyUpright(scratch.path(), copy));

    DesktopPhotos photos(scratch.filePath("Pictures/Tollundra"));
    EXPECT_TRUE(photos.save(skin) && photos.save(skin));
    EXPECT_FALSE(photos.save(File::temporary("missing.jpg")));
    EXPECT_THAT(QDir(scratch.filePath("Pictures/Tollundra")).entryList(QDir::Files),
                testing::UnorderedElementsAre("skin.png", "skin (2).png"));
}

TEST_F(Desktop, TheFileChooserReturnsAtOnceAndReportsEachPickOnce) {
    const File photo = File::documents("photo.png");
    const File target = File::temporary("picked.jpg");
    photo.write("pixels");
    DesktopPhotos photos(scratch.filePath("Pictures/Tollundra"));
    std::vector<bool> outcomes;
    const auto note = [&](bool picked) { outcomes.push_back(picked); };
    photos.pick(lifetime, PhotoSource::Camera, target, note);
    photos.pick(lifetime, PhotoSource::Library, target, note);

    auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_TRUE(chooser);
    chooser->selectFile(photo.path());
    static_cast<QDialog*>(chooser)->accept();
    ticker.advanceFrames(2);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_THAT(outcomes, ElementsAre(false, true));
    EXPECT_EQ(target.read(), "pixels");
    EXPECT_TRUE(photo.exists());
}

TEST_F(Desktop, ADraftTakesNoHeaderFromItsTextsAndCanBeCopiedWithoutAMailProgram) {
    File::temporary("1.jpg").write("pixels");
    const Mail mail{.to = {"a@example.org\r\nBcc: b"},
                    .subject = "Hé\r\nBcc: c",
                    .htmlBody = "<b>Look</b>",
                    .attachments = {File::temporary("1.jpg"), File::temporary("missing.jpg")}};
    const QByteArray draft = formatDraft(mail);
    EXPECT_FALSE(draft.contains("\nBcc"));
    EXPECT_TRUE(draft.contains("Subject: =?UTF-8?B?SMOpIEJjYzogYw==?=\r\n"));
    EXPECT_TRUE(draft.contains("\r\n\r\nPGI+TG9vazwvYj4=\r\n"));
    EXPECT_EQ(draft.count("attachment;"), 1);

    DraftMailer mailer;
    mailer.compose(mail);
    choose("Copy the message");
    EXPECT_EQ(recorded().pasteboard.text, "Look");
}

}  // namespace
}  // namespace tollundra
