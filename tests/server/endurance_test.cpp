// The real program, killed while it writes and run on a full disk.
#include <gmock/gmock.h>
#include <sys/mount.h>

#include <QCoreApplication>
#include <QDirIterator>
#include <QJsonDocument>
#include <QProcess>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <thread>

#include "protocol/constants.h"
#include "protocol/pictures.h"
#include "protocol/upload_form.h"
#include "server/storage/content.h"
#include "server/storage/folder.h"
#include "server/storage/store.h"
#include "support/full_disk.h"
#include "support/server_client.h"
#include "support/test_pictures.h"

namespace tollundra {
namespace {

class Endurance : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(start());
        const QJsonObject names{{"type", "gamecenter"}, {"nickname", "Alex"}, {"usertag", "alex"}};
        ASSERT_EQ(client.call("addUser", names, alex).status, 200);
        ASSERT_EQ(sendProfilePicture().status, 200);
    }

    ~Endurance() override { kill(); }

    void start() {
        server.setChildProcessModifier([limit = descriptors] {
            if (limit > 0) {
                const rlimit files{limit, limit};
                setrlimit(RLIMIT_NOFILE, &files);
            }
        });
        server.start(QCoreApplication::applicationDirPath() + "/tollundra-server",
                     QStringList{"--data-dir", folder.path(), "--listen", "127.0.0.1:0"} + options);
        ASSERT_TRUE(server.waitForReadyRead()) << server.readAllStandardError().toStdString();
        client.site = server.readAll().trimmed().split(' ').last();
    }

    void kill() {
        server.kill();
        server.waitForFinished();
    }

    pid_t serverId() const { return static_cast<pid_t>(server.processId()); }

    // As a host does whose players may post as often as they like.
    void liftUploadLimit() {
        kill();
        const server::Folder data(folder.path());
        QJsonObject settings = server::readJsonFile(data, "settings.json").toObject();
        QJsonObject app = settings["app"].toObject();
        app["uploadExhaustData"] = QJsonObject{{"max_amount", 1'000'000}, {"within_time", 1200}};
        settings["app"] = app;
        data.write("settings.json", QJsonDocument(settings).toJson());
        ASSERT_NO_FATAL_FAILURE(start());
    }

    // The id of an upload that waits for its picture; 0 when the server did not take it.
    qint64 postRecord() const {
        using namespace upload_form;
        const QJsonObject form{{kUser, alex.udid}, {kCategory, "Seeds"},    {kPlatform, "iOS"}, {kVersion, ""},
                               {kTitle, "Isles"},  {kDescription, "Swim."}, {kPictureCount, 1}};
        return client.call("postUpload", form, alex).body.toLongLong();
    }

    ServerReply sendPicture(qint64 id) const {
        return client.post(kUploadImagePath, picture, pictureHeaders(alex, id));
    }
    ServerReply sendProfilePicture() const { return client.post(kProfilePicturePath, picture, pictureHeaders(alex)); }

    // The ids of the listed uploads, each of which must have its picture and its thumbnail.
    std::vector<qint64> wholeUploads() const {
        std::vector<qint64> ids;
        const ServerReply list = client.call("getSeeds", {{"category", "Seeds"}, {"start", 0}, {"pop", 5000}});
        for (const QJsonValue upload : list.object()["seeds"].toArray()) {
            const QString name = upload["filename"].toString();
            EXPECT_TRUE(client.get("tollundra/user_uploads/" + name + "1.jpg").body == picture);
            EXPECT_TRUE(client.get("tollundra/user_uploads/thumbnails/" + name + ".jpg").body.endsWith("\xff\xd9"));
            ids.push_back(upload["id"].toInteger());
        }
        return ids;
    }

    // Below the data folder, hidden ones too.
    QStringList filesBelow(const QString& subfolder) const {
        QStringList names;
        QDirIterator files(folder.path() + '/' + subfolder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) names.append(files.next());
        names.sort();
        return names;
    }
    QStringList pictureFiles() const { return filesBelow("pictures"); }

    bool hasProfilePicture() const {
        const QString name =
            client.call("getProfilePicture", {{"fetchUdid", alex.udid}}).object()["pictureid"].toString();
        return client.get(kProfilePicturesFolder + name + ".jpg").body == picture;
    }

    // Of the server's process; 0 leaves it as it was.
    rlim_t descriptors = 0;
    QStringList options;
    QTemporaryDir folder;
    QProcess server;
    ServerClient client;
    const Player alex{.udid = "G:alex", .identifier = "phone"};
    const QByteArray picture = pictureBytes(kProfilePictureRes);
};

TEST_F(Endurance, KilledWhileWritingItKeepsAllThatItAcknowledged) {
    ASSERT_NO_FATAL_FAILURE(liftUploadLimit());
    std::vector<qint64> acknowledged;
    const auto writeOnce = [&] {
        const qint64 id = postRecord();
        if (sendPicture(id).status != 200) return false;
        acknowledged.push_back(id);
        return sendProfilePicture().status == 200;
    };
    for (int round = 0; round < 12; ++round) {
        ASSERT_TRUE(writeOnce());
        {
            const std::jthread killer([round, id = serverId()] {
                // The delay only varies where the kill lands.
                std::this_thread::sleep_for(std::chrono::milliseconds(1 + 4 * round));
                ::kill(id, SIGKILL);
            });
            while (writeOnce()) {
            }
        }
        server.waitForFinished();
        ASSERT_NO_FATAL_FAILURE(start());
        EXPECT_THAT(wholeUploads(), testing::IsSupersetOf(acknowledged));
        EXPECT_TRUE(hasProfilePicture());
    }
}

TEST_F(Endurance, AFullDiskFailsTheWriteSaysSoAndLeavesNothingBehind) {
    const qint64 whole = postRecord();
    ASSERT_EQ(sendPicture(whole).status, 200);
    const qint64 waiting = postRecord();
    const QStringList files = pictureFiles();

    // With room for a part of a picture, and with room for pictures but not for the database to record them.
    for (const rlim_t room : {picture.size() / 2, picture.size() * 2}) {
        const FullDisk full(room, serverId());
        for (const ServerReply& reply :
             {sendPicture(waiting), sendProfilePicture(), client.call("delete_seed", {{"seedid", whole}}, alex)}) {
            EXPECT_EQ(reply.status, 507);
            EXPECT_EQ(reply.body, "the server's disk is full");
        }
        EXPECT_THAT(wholeUploads(), testing::ElementsAre(whole));
        EXPECT_TRUE(hasProfilePicture());
        EXPECT_EQ(pictureFiles(), files);
    }

    EXPECT_EQ(sendPicture(waiting).status, 200);
    kill();
    ASSERT_NO_FATAL_FAILURE(start());
    EXPECT_THAT(wholeUploads(), testing::ElementsAre(waiting, whole));
}

TEST_F(Endurance, ASampleThatRunsOutOfRoomTakesItsFilesAwayAndTheNextStartMakesIt) {
    kill();
    QDir(folder.path()).removeRecursively();
    QDir().mkpath(folder.path());
    QProcess sample;
    // Room for each picture, but not for the database to record the whole sample.
    sample.setChildProcessModifier([] {
        constexpr rlim_t kRoom = 2 << 20;
        const rlimit room{kRoom, kRoom};
        setrlimit(RLIMIT_FSIZE, &room);
    });
    sample.start(QCoreApplication::applicationDirPath() + "/tollundra-server",
                 {"--data-dir", folder.path(), "--listen", "127.0.0.1:0", "--sample"});
    ASSERT_TRUE(sample.waitForFinished());
    EXPECT_EQ(sample.exitCode(), 1);
    EXPECT_THAT(sample.readAllStandardError().toStdString(), testing::HasSubstr("no room for "));
    EXPECT_THAT(pictureFiles(), testing::IsEmpty());
    EXPECT_THAT(filesBelow("site"), testing::IsEmpty());
    // The host files are as a first start writes them, none naming a picture that went.
    const server::Folder defaults(server::installedShareDir() + "/server");
    const server::Folder data(folder.path());
    for (const QString& name : defaults.names("*.json"))
        EXPECT_EQ(data.read(name), defaults.read(name)) << qPrintable(name);

    options = {"--sample"};
    ASSERT_NO_FATAL_FAILURE(start());
    const ServerReply seeds = client.call("getSeeds", {{"category", "Seeds"}, {"start", 0}, {"pop", 5}});
    EXPECT_EQ(seeds.object()["seeds"].toArray().size(), 5);
    EXPECT_THAT(pictureFiles(), testing::Not(testing::IsEmpty()));
}

// A disk that is really full: a small tmpfs, where one may mount one.
class EnduranceOnASmallDisk : public Endurance {
protected:
    void SetUp() override {
        if (::mount("tollundra-test", qPrintable(folder.path()), "tmpfs", 0, "size=8m") != 0) {
            GTEST_SKIP() << "no tmpfs can be mounted here";
        }
        isMounted = true;
        Endurance::SetUp();
    }

    ~EnduranceOnASmallDisk() override {
        kill();
        if (isMounted) ::umount2(qPrintable(folder.path()), MNT_DETACH);
    }

    // Takes up what room is left, until the filler is removed.
    void fill() {
        filler.setFileName(folder.path() + "/filler");
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray page(4096, 'x');
        for (int count = 0; count < (8 << 20) / page.size() && filler.write(page) == page.size(); ++count) {
        }
    }

    bool isMounted = false;
    QFile filler;
};

TEST_F(EnduranceOnASmallDisk, RefusesWhatItCannotStoreAndLosesNothingThatItAcknowledged) {
    const qint64 whole = postRecord();
    ASSERT_EQ(sendPicture(whole).status, 200);
    const qint64 waiting = postRecord();
    const QStringList files = pictureFiles();

    ASSERT_NO_FATAL_FAILURE(fill());
    EXPECT_EQ(sendPicture(waiting).status, 507);
    EXPECT_EQ(sendProfilePicture().status, 507);
    // The database may still find room in pages it holds; whatever it acknowledges stays.
    const int bios = client.call("updateBios", {{"bios", "Full"}}, alex).status;
    EXPECT_THAT(bios, testing::AnyOf(200, 507));
    EXPECT_THAT(wholeUploads(), testing::ElementsAre(whole));
    EXPECT_TRUE(hasProfilePicture());
    EXPECT_EQ(pictureFiles(), files);

    filler.remove();
    EXPECT_EQ(sendPicture(waiting).status, 200);
    kill();
    ASSERT_NO_FATAL_FAILURE(start());
    EXPECT_THAT(wholeUploads(), testing::ElementsAre(waiting, whole));
    EXPECT_TRUE(hasProfilePicture());
    if (bios == 200) {
        EXPECT_EQ(client.call("getBios", {}, alex).object()["bios"], "Full");
    }
}

// Each connection holds a descriptor, and the database and the pictures need some of their own.
TEST_F(Endurance, AWriteFinishesThroughAFloodOfIdleConnectionsAndServingGoesOn) {
    kill();
    descriptors = 128;
    ASSERT_NO_FATAL_FAILURE(start());
    const qint64 id = postRecord();
    const quint16 port = QUrl(client.site).port();

    const QByteArray upload = client.request("POST", kUploadImagePath, picture, pictureHeaders(alex, id));
    QTcpSocket sender;
    sender.connectToHost(QHostAddress::LocalHost, port);
    sender.write(upload.chopped(1));
    ASSERT_TRUE(sender.waitForBytesWritten());

    {
        // From many addresses, so that it is the bound on all connections that holds them back.
        std::vector<QTcpSocket> flood(3 * descriptors);
        for (size_t i = 0; i < flood.size(); ++i) {
            QTcpSocket& socket = flood[i];
            ASSERT_TRUE(connectFrom(socket, client.site, 10 + static_cast<int>(i / 16)));
            socket.write("GET / HTTP/1.1\r\n");
            ASSERT_TRUE(socket.waitForBytesWritten());
        }
        // Time for the server to take in all that it will.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        sender.write(upload.right(1));
        ASSERT_TRUE(sender.waitForDisconnected());
        EXPECT_TRUE(sender.readAll().startsWith("HTTP/1.1 200 ")) << server.readAllStandardError().toStdString();
    }

    // Once the flood has gone, so has every trace of it.
    EXPECT_THAT(wholeUploads(), testing::Contains(id));
    EXPECT_TRUE(hasProfilePicture());
}

}  // namespace
}  // namespace tollundra
