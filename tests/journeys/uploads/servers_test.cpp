/*
 * Walks through the Servers list on a simulated phone and checks what its rows show while game
 * server statuses are pending, after they arrive and when they fail. Uploads come from a simulated
 * community, and the wire can hold, fail or replace replies by action name. Holds and failures are
 * set before the step that sends the request, because opening the list already asks for statuses.
 * A released reply needs a settle before its outcome can be read from the screen.
 */
#include "core/records/upload_images.h"
#include "framework/screen/screen.h"
#include "journeys/support/sight.h"
#include "journeys/uploads/pages_asked.h"
#include "server/storage/context.h"
#include "support/game_stand_in.h"

namespace tollundra::uploads {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;

class ServersJourney : public Journey {
protected:
    static constexpr char kStatus[] = "getMinecraftServerInfo";

    qint64 addServer(const QString& address, int pictures = 1) {
        // The address is stored as the upload's title and the row joins it with the port, so
        // "up.example" is looked up on screen as "up.example:19132".
        return community.addUpload({.title = address,
                                    .category = "Servers",
                                    .description = "Survival\n\rNo griefing",
                                    .port = 19132,
                                    .pictures = pictures});
    }

    void open() {
        phone.launch();
        phone.chooseFromMenu("Servers");
    }

    static QString picture(qint64 id, int number) { return imageFile({.id = id}, number).name(); }
};

TEST_F(ServersJourney, ShowsEachServersStatusOnceItArrives) {
    const qint64 sponsored = addServer("up.example");
    addServer("a-very-long-address-that-is-down.example");
    community.transact([sponsored](const server::Context& context) {
        context.db.run("UPDATE uploads SET sponsored = 1 WHERE id = ?", sponsored);
    });
    // Statuses are keyed by address and port. The second server has no entry here, which is why
    // its row must end as "-" and "Offline".
    community.setHostFile(
        "game_servers",
        QJsonObject{{"up.example:19132", QJsonObject{{"name", "Oak Valley"}, {"players", 3}, {"maxPlayers", 20}}}});
    // Without the hold the statuses could arrive during open(), and the checks of the loading
    // state would find finished rows.
    wire().hold(kStatus);
    open();
    EXPECT_TRUE(phone.sees("up.example:19132"));
    // The 40-character address is cut to its first 29 characters plus three dots, while the port
    // stays whole.
    EXPECT_TRUE(phone.sees("a-very-long-address-that-is-d...:19132"));
    EXPECT_TRUE(phone.sees("Survival"));
    EXPECT_FALSE(phone.sees("Offline"));
    EXPECT_THAT(sightings(isText("Sponsored")), SizeIs(1));

    wire().release(kStatus);
    phone.settle();
    EXPECT_THAT(phone.texts(), testing::IsSupersetOf({"Oak Valley", "3/20", "-", "Offline"}));
    // Nearly equal heights mean that the player count stands on the same line as the server's
    // name.
    EXPECT_NEAR(phone.pointOf("3/20").y(), phone.pointOf("Oak Valley").y(), 5);
    EXPECT_FALSE(phone.seesImage("activity_white.png"));
}

TEST_F(ServersJourney, ARowTurnsFromLoadingToWhatItsGameServerSays) {
    StandInGameServers games;
    community.addUpload({.title = "127.0.0.1",
                         .category = "Servers",
                         .port = games.addUdp(pocketServer("\u00A7aOak \u00A7lValley", 7, 20))});
    community.addUpload({.title = "localhost", .category = "Servers", .port = games.addUdp(silentUdp())});
    wire().hold(kStatus);
    open();
    EXPECT_TRUE(phone.seesImage("activity_white.png"));
    EXPECT_FALSE(phone.sees("7/20"));
    EXPECT_FALSE(phone.sees("Offline"));

    wire().release(kStatus);
    phone.settle();
    EXPECT_THAT(phone.texts(), testing::IsSupersetOf({"Oak Valley", "7/20", "-", "Offline"}));
    EXPECT_NEAR(phone.pointOf("7/20").y(), phone.pointOf("Oak Valley").y(), 5);
    EXPECT_FALSE(phone.seesImage("activity_white.png"));
}

TEST_F(ServersJourney, InASectionWithoutAButtonBothShowPressedAndBothRespond) {
    phone.launch();
    // The state is restored before the scene is entered, so the list is built for a section that
    // neither of its two buttons stands for.
    creator::restore(screens::kServers, "iOS", "featured", "Servers");
    leaveFor(screens::kServers);
    phone.settle();
    EXPECT_TRUE(phone.seesImage("all-pressed.png"));
    EXPECT_TRUE(phone.seesImage("hotservers-pressed.png"));

    // The normal picture must still be there to tap beside the pressed one. Once the section is
    // chosen it has gone.
    phone.tapImage("hotservers.png");
    EXPECT_EQ(wire().last("getSeeds").params["section"], "whatshot");
    EXPECT_EQ(wire().last("getSeeds").params["sort"], "whatshot");
    EXPECT_FALSE(phone.seesImage("hotservers.png"));
}

TEST_F(ServersJourney, CopesWithOddAndFailedStatuses) {
    addServer("odd.example");
    wire().answer(kStatus, "<html>");
    open();
    EXPECT_TRUE(phone.sees("Offline"));

    // A reply with a name but no counts must show the name alone, without half a count such as
    // "/20".
    wire().answer(kStatus, R"({"HostName": "Shy"})");
    phone.tapImage("hotservers.png");
    EXPECT_EQ(wire().last("getSeeds").params["sort"], "whatshot");
    EXPECT_TRUE(phone.sees("Shy"));
    EXPECT_FALSE(phone.seesPart("/"));

    // A failed request is not the same as an unreadable reply: it raises an alert and leaves the
    // row without the "Offline" mark.
    wire().fail(kStatus);
    phone.tapImage("all.png");
    EXPECT_EQ(phone.alert().title, "Oops!");
    EXPECT_FALSE(phone.sees("Offline"));
}

TEST_F(ServersJourney, PagesAndComesBackAskingOnlyForTheStatuses) {
    community.addSeeds(40, {.category = "Servers", .port = 1});
    phone.launch();
    // Launching has already asked for a page of seeds, which would otherwise be counted among the
    // pages below.
    wire().clear();
    phone.chooseFromMenu("Servers");
    phone.scrollTo("Seed 33:1");
    EXPECT_THAT(pagesAsked(), ElementsAre(Pair(0, 30), Pair(30, 30)));
    EXPECT_TRUE(phone.sees("Offline"));

    const double y = phone.pointOf("Seed 33:1").y();
    phone.tap("Seed 33:1");
    EXPECT_EQ(phone.screen(), screens::kSeed);
    // The index counts from zero, so the 33rd row is 32.
    EXPECT_EQ(creator::getSceneProperties().which, Which(32));

    wire().clear();
    phone.tapImage("back.png");
    EXPECT_NEAR(phone.pointOf("Seed 33:1").y(), y + 1, 0.5);
    EXPECT_THAT(pagesAsked(), IsEmpty());
    // The rows are replayed without asking for the list, but statuses go stale, so one is asked
    // for each of the 40 rows loaded.
    EXPECT_THAT(wire().requests(kStatus), SizeIs(40));
}

TEST_F(ServersJourney, PicturesComeFromTheSiteWhenTheProxyFailsAndThenRotate) {
    const qint64 id = addServer("up.example", 2);
    // fail decides how the request ends and hold decides when, so the row stays without a picture
    // until the release.
    wire().fail("resize_w");
    wire().hold("resize_w");
    open();
    phone.tap("up.example:19132");
    EXPECT_EQ(phone.screen(), screens::kServers) << "There is no slideshow to tap yet";

    wire().release("resize_w");
    phone.settle();
    EXPECT_TRUE(phone.seesImage(picture(id, 1)));
    // The second picture is already on disk before its turn comes.
    EXPECT_TRUE(imageFile({.id = id}, 2, ImageSize::Full).exists());
    phone.wait(3s);
    EXPECT_TRUE(phone.seesImage(picture(id, 2)));
}

TEST_F(ServersJourney, ASearchComesBackOnTheSortButtons) {
    open();
    // An empty section and a search without hits have different messages; the second one is
    // checked below.
    EXPECT_TRUE(phone.sees("No servers available yet. Upload yours today!"));
    phone.tapImage("search-magnifyer.png");
    phone.type("oak\n");
    EXPECT_EQ(wire().last("getSeeds").params["searchString"], "oak");
    EXPECT_TRUE(phone.sees("No servers found"));
    EXPECT_TRUE(phone.sees("Ratings"));
}

}  // namespace
}  // namespace tollundra::uploads
