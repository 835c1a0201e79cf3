/*
 * Starts servers on a temporary data folder and checks what stops a start, what a start clears
 * away and what it leaves as it was. Tests plant files through `data` and then build a Server from
 * `options`, either directly or through fault(), which turns a thrown Fault into its text; all
 * three fixture fields work on the same folder. One test runs the built program as a process of
 * its own instead, and the last fills a community with the sample and measures it against the
 * settings.
 */
#include <QCoreApplication>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>

#include "server/model/posting.h"
#include "server/model/profile_pictures.h"
#include "server/rights.h"
#include "server/sample/sample.h"
#include "server/server.h"
#include "server/storage/images.h"
#include "support/server_client.h"

namespace tollundra::server {
namespace {

using testing::HasSubstr;

class Start : public testing::Test {
protected:
    // What stops the start; "" when nothing does.
    std::string fault() const try {
        // The server lives until the return, so each call is a whole start and stop, and the next
        // call can use the same folder again.
        const Server server(options);
        return "";
    } catch (const Fault& stopped) {
        // An exception that is no Fault passes through to the test and fails it.
        return stopped.what();
    }

    // Must stay the first field: the two below take its path in their initialisers, and members
    // are initialised in the order of their declaration.
    QTemporaryDir folder;
    const Folder data{folder.path(), Durability::Unsynced};
    ServerOptions options{.store = {.dataDir = folder.path(), .durability = Durability::Unsynced}};
};

TEST_F(Start, APortInUseLeavesTheDataFolderAlone) {
    // Holds its port for the rest of the test, so the start below must collide with it.
    const Community other;
    options.port = QUrl(other.site()).port();
    EXPECT_THAT(fault(), HasSubstr("cannot listen on 127.0.0.1:"));
    // The folder was empty before, so an empty listing shows that the port is tried before
    // anything is put there.
    EXPECT_THAT(data.names("*"), testing::IsEmpty());
}

TEST_F(Start, ADamagedDatabaseIsLeftAsItWas) {
    // A sound start comes first, to create the database that is then damaged.
    ASSERT_EQ(fault(), "");
    const QByteArray sound = data.read("tollundra.db").value();
    const QByteArray garbage(8192, 'x');
    // The first case replaces the whole file. The second overwrites bytes 8192 to 16383 of a copy
    // and keeps the 8192 bytes before them, so the file still begins like a sound database.
    for (const QByteArray& damaged : {garbage, QByteArray(sound).replace(8192, garbage.size(), garbage)}) {
        data.write("tollundra.db", damaged);
        EXPECT_THAT(fault(), HasSubstr("tollundra.db: "));
        // Comparing inside EXPECT_TRUE keeps thousands of bytes out of the message when this
        // fails.
        EXPECT_TRUE(data.read("tollundra.db") == damaged);
    }
}

TEST_F(Start, ABrokenHostFileIsNamedAndAMissingOneRestored) {
    const struct {
        const char *name, *text, *complaint;
    } cases[] = {
        {"words.json", "{\n\"anywhere\": [,]}", "words.json: line 2: "},
        {"banners.json", "[]", "banners.json: must hold an object"},
        {"settings.json", R"({"sections": [{"name": "7"}]})", "settings.json: every section and platform needs a name"},
        {"settings.json", "{}", "settings.json: the app needs the section Seeds"},
        {"settings.json", R"({"connectionsPerAddress": 2.5})", "settings.json: connectionsPerAddress must be a whole"},
        {"news.json", R"([{"id": 2, "header": "Fine"}, "Oops"])", "news.json: [1] must be an object"},
        {"news.json", R"([{"header": "No id"}])", "news.json: [0].id must be given"},
        {"tweets.json", R"([{"id": "12", "photo": {"address": "a", "w": "wide", "h": 1}}])",
         "tweets.json: [0].photo.w must be a number"},
        {"videos.json", R"([{"id": "aB3", "published": "last week"}])", "videos.json: [0].published must be a time"},
        {"highscores.json", R"({"1": {"G:1": [3]}})", R"(highscores.json: ["1"]["G:1"] must be a number)"},
        {"game_servers.json", R"({"a.example:1": {"players": {}}})", "must be a list of names or a number"},
        {"commands.json", R"([{"type": "All", "commands": [{"command": {}}]}])",
         "commands.json: [0].commands[0].command must be text"},
    };
    for (const auto& [name, text, complaint] : cases) {
        data.write(name, text);
        EXPECT_THAT(fault(), HasSubstr(complaint));
        data.remove(name);
        // Starting again without the file proves that it alone was the cause, and leaves a sound
        // folder for the next case.
        EXPECT_EQ(fault(), "");
    }
}

TEST_F(Start, TheHostSetsHowManyConnectionsOneAddressMayHold) {
    // Changes one value in the shipped settings instead of writing a short object, since a start
    // refuses settings that lack a needed section, as "{}" shows above.
    QJsonObject settings = readJsonFile(Folder(options.store.shareDir + "/server"), "settings.json").toObject();
    settings["connectionsPerAddress"] = 1;
    data.write("settings.json", QJsonDocument(settings).toJson());
    const Server server(options);

    QTcpSocket first;
    QTcpSocket second;
    ASSERT_TRUE(connectFrom(first, server.site(), 2));
    ASSERT_TRUE(connectFrom(second, server.site(), 2));
    // The first socket already takes up the one connection allowed, so the second is accepted and
    // then dropped. The order of the two connects decides which of them survives.
    EXPECT_TRUE(second.waitForDisconnected());
    EXPECT_EQ(ServerClient{server.site()}.call("getAppInfo").status, 200);
    EXPECT_EQ(first.state(), QAbstractSocket::ConnectedState);
}

TEST_F(Start, TheProgramSaysWhereItListensTakesCommandsAndStopsCleanly) {
    const QString program = QCoreApplication::applicationDirPath() + "/tollundra-server";
    QProcess server;
    // Port 0 lets the system choose a free port, which is why the expected line allows any number.
    server.start(program, {"--data-dir", folder.path(), "--listen", "127.0.0.1:0"});
    ASSERT_TRUE(server.waitForReadyRead());
    // MatchesRegex has to match the whole text, so this line must be all that the program has
    // printed so far.
    EXPECT_THAT(server.readAll().toStdString(), testing::MatchesRegex("listening on http://127.0.0.1:[0-9]+/\n"));

    // This temporary Store closes at the end of the statement, so the user is in the database
    // before the commands below look for it, while the server keeps running on the same folder.
    Store(options.store).transact([](const Context& context) {
        createUser(context, {.udid = "G:1", .nickname = "Alex", .usertag = "alex"}, "device");
    });
    EXPECT_EQ(QProcess::execute(program, {"--data-dir", folder.path(), "moderator", "alex"}), 0);
    // No user has the tag "sam", so the command must report failure through its exit code.
    EXPECT_EQ(QProcess::execute(program, {"--data-dir", folder.path(), "moderator", "sam"}), 1);

    server.terminate();
    ASSERT_TRUE(server.waitForFinished());
    // On Unix terminate() sends SIGTERM. A process killed by that signal would count as CrashExit,
    // so NormalExit shows that the program handled it and ended by itself.
    EXPECT_EQ(server.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(server.exitCode(), 0);
}

TEST_F(Start, PictureFilesThatNoRowNamesAreCleared) {
    ASSERT_EQ(fault(), "");
    // Copies need no row, but a crash may cut the writing of one short.
    QStringList kept{"pictures/videos/a1.jpg", "pictures/resized/0a/1b-40x30", "pictures/imagehost/1-2ch.jpg"};
    // The names of these files are known only once the rows exist, so they join `kept` inside the
    // transaction.
    Store(options.store).transact([&](const Context& context) {
        const User owner = createUser(context, {.udid = "G:1", .nickname = "Alex", .usertag = "alex"}, "device");
        const QByteArray jpeg = encodeImage(QImage(kProfilePictureRes, QImage::Format_RGB32));
        const Upload upload = postUpload(context, owner, {.place = {"Seeds", "iOS", ""}, .title = "Isles"},
                                         {UploadPicture::prepare(jpeg)});
        storeProfilePicture(context, owner, jpeg);
        // Just one profile picture has been stored, so the query needs no condition to find its
        // name.
        const QString picture = context.db.text("SELECT name FROM profile_pictures");
        kept << "pictures/" + upload.filename + "1.jpg"
             << "pictures/thumbnails/" + upload.filename + ".jpg"
             << "pictures/profiles/" + picture + ".jpg";
    });
    // Two kinds of strays: finished names that no row holds, such as "b.jpg", and unfinished
    // writes, whose name has a dot in front and a dot with six characters behind.
    const QStringList strays{"pictures/a1.jpg", "pictures/.a1.jpg.Xy12Zw", "pictures/thumbnails/a.jpg",
                             "pictures/profiles/b.jpg", "pictures/resized/0a/.1b-40x30.Xy12Zw",
                             // As earlier servers laid copies out.
                             "pictures/resized/0a-1b-40x30", "pictures/resized/.0a-1b-40x30.Xy12Zw",
                             "pictures/imagehost/.1-2ch.jpg.Xy12Zw", "pictures/videos/.a1.jpg.Xy12Zw"};
    // Of the kept files, the first three are planted here because nothing above wrote them. The
    // others must not be overwritten, as they came with their rows.
    for (const QString& name : strays + kept.first(3)) data.write(name, "stray");

    // The strays were planted after the first start, so it is this second one that has to clear
    // them.
    ASSERT_EQ(fault(), "");
    for (const QString& name : kept) EXPECT_TRUE(data.exists(name)) << qPrintable(name);
    for (const QString& name : strays) EXPECT_FALSE(data.exists(name)) << qPrintable(name);
}

TEST_F(Start, WhatACrashLeftOfTheSitesFilesIsClearedAndNoHiddenFileIsServed) {
    // As the sample writes them.
    const QStringList parts{"site/tweets/.a.jpg.Xy12Zw", "site/tollundra/news/.1.jpg.Ab34Cd"};
    // A leading dot alone does not mark a leftover: the host's own hidden files lack the
    // six-character ending and must survive.
    const QStringList kept{"site/tweets/a.jpg", "site/.the-hosts-own", "site/tweets/.the-hosts-own.jpg"};
    // Real pictures, so that a 404 from the resizer below cannot be blamed on content that is no
    // image.
    for (const QString& name : parts + kept) data.write(name, encodeImage(QImage(80, 60, QImage::Format_RGB32)));
    const Server server(options);
    for (const QString& name : kept) EXPECT_TRUE(data.exists(name)) << qPrintable(name);
    for (const QString& name : parts) EXPECT_FALSE(data.exists(name)) << qPrintable(name);

    // One under way.
    data.write(parts.first(), "part");
    const ServerClient client{server.site()};
    EXPECT_EQ(client.get("tweets/a.jpg").status, 200);
    // All three files exist at this point, the first because it was written again after the start.
    // The 404 is therefore a refusal to serve them, by plain address and through the resizer
    // alike.
    for (const char* path : {"tweets/.a.jpg.Xy12Zw", ".the-hosts-own", "tweets/.the-hosts-own.jpg"}) {
        EXPECT_EQ(client.get(path).status, 404) << path;
        EXPECT_EQ(client.get("resize?resize_w=40&resize_h=30&url=" + server.site() + path).status, 404) << path;
    }
}

TEST(SampleCommunity, FillsEveryPlaceOnceAndWelcomesNewcomers) {
    Community community(Community::Start::WithSample);
    community.transact([](const Context& context) {
        for (const Section& section : context.content.settings().sections) {
            for (const Platform& platform : section.platforms) {
                // For the platform "All" the second condition holds for every row, so uploads of
                // all platforms count; for another platform only its own do.
                Sql query("SELECT count(*) FROM uploads WHERE category = ? AND ? IN ('All', platform) AND",
                          section.name, platform.name);
                // Lists picked out here need at least 31 published uploads; the others, and every
                // list of the private section, need one.
                const bool isMainList = platform.name == kAllPlatforms || !platform.versions.contains("");
                const int least = isMainList && section.name != kPrivateSection ? 31 : 1;
                EXPECT_GE(context.db.integer(query.add(kIsPublished)), least)
                    << qPrintable(section.name + ' ' + platform.name);
            }
        }
        EXPECT_FALSE(context.db.exists("SELECT 1 FROM uploads GROUP BY category, platform, title HAVING count(*) > 1"));

        const qint64 uploads = context.db.integer("SELECT count(*) FROM uploads");
        const QTemporaryDir spareFolder;
        Content spare(Folder(spareFolder.path()), Folder(installedShareDir() + "/server"));
        // A second run on the same database must add no upload. It gets a Content on a spare
        // folder, apart from the one the community uses.
        makeSample(context, spare, Folder(installedShareDir() + "/server/sample"));
        EXPECT_EQ(context.db.integer("SELECT count(*) FROM uploads"), uploads);
    });

    const Player newcomer{.udid = "G:new", .identifier = "phone"};
    community.call("addUser", {{"type", "gamecenter"}, {"nickname", "Robin"}, {"usertag", "robin"}}, newcomer);
    // Nobody in this test has followed the newcomer, so these followers come with joining.
    EXPECT_GE(community.call("getSideMenuInfo", {}, newcomer).object()["followers"].toInt(), 3);
    // The udid of a sample player, sent without an identifier, does not let a caller act as that
    // player.
    EXPECT_EQ(community.call("updateActivity", {}, {.udid = "sample:mossymaple"}).status, 403);
    EXPECT_THAT(community.call("check_banner_images").body.toStdString(), HasSubstr("tollundra://s"));
}

}  // namespace
}  // namespace tollundra::server
