#include "core/navigation.h"
#include "screens/gallery.h"
#include "server/model/users.h"
#include "server/sample/welcome.h"
#include "server/storage/context.h"
#include "support/game_stand_in.h"
#include "uploads/lists/versions_drawer.h"

namespace tollundra {
namespace {

using UploadLists = Gallery;

TEST_F(UploadLists, Seeds) {
    phone.launch();
    shoot("seedlist");
    phone.drag({100, 450}, {100, 150});
    shoot("seedlist-scrolled");
}

TEST_F(UploadLists, OtherSections) {
    phone.launch();
    for (const QString section : {"Skins", "Creations", "Forum"}) {
        phone.chooseFromMenu(section);
        shoot("seedlist-" + section.toLower());
    }
}

TEST_F(UploadLists, FirstRun) {
    phone.replace([](PhoneSetup& setup) { setup.isNewInstall = true; });
    phone.launch();
    shoot("seedlist-chooser");
    phone.tapImage("defaultPlatformsPC.png");
    shoot("seedlist-advice");
    phone.tapPart("You can always change");
    shoot("seedlist-search-hint");
}

TEST_F(UploadLists, Favorites) {
    for (qint64 id = 1; id <= 8; ++id) community.favorite(me, id);
    phone.launch();
    phone.jumpTo(screens::kSeedList,
                 [] { creator::update({.category = "Favorites", .pageLabel = "Favorites", .section = "favorites"}); });
    // The swipe to the left comes first, as it brings out the button that is tapped next.
    phone.swipe({250, 200}, {150, 200});
    phone.tapImage("report-deleteReport.png");
    shoot("seedlist-favorites");
}

TEST_F(UploadLists, ServersAndStream) {
    community.transact(
        [this](const server::Context& context) { server::welcomeNewcomer(context, Community::user(context, me)); });
    phone.launch();
    phone.chooseFromMenu("Servers");
    shoot("servers");
    phone.tapImage("hotservers.png");
    shoot("servers-hot");

    phone.chooseFromMenu("Stream");
    shoot("stream");
    phone.drag({100, 500}, {100, 200});
    shoot("stream-scrolled");

    phone.scrollTo("Skins › Characters");
    shoot("stream-skin");
}

TEST_F(UploadLists, ServersAskedLive) {
    StandInGameServers games;
    const quint16 answering = games.addUdp(pocketServer("\u00A7aOak \u00A7lValley", 7, 20));
    const quint16 silent = games.addUdp(silentUdp());
    community.transact([&](const server::Context& context) {
        const auto retitle = [&](const char* address, quint16 port, int newest) {
            context.db.run(
                "UPDATE uploads SET title = ?, port = ? WHERE id = (SELECT id FROM uploads "
                "WHERE category = 'Servers' AND platform = 'iOS' ORDER BY id DESC LIMIT 1 OFFSET ?)",
                address, port, newest);
        };
        retitle("127.0.0.1", answering, 0);
        retitle("localhost", silent, 1);
    });
    // The hold comes before the launch, so the first shot shows the servers still loading. After
    // the release, settling lets the answers arrive.
    wire().hold("getMinecraftServerInfo");
    phone.launch();
    phone.chooseFromMenu("Servers");
    shoot("servers-live-loading");
    wire().release("getMinecraftServerInfo");
    phone.settle();
    shoot("servers-live");
}

TEST_F(UploadLists, VersionsDrawer) {
    phone.launch();
    uploads::makeVersions(stage(), "iOS");
    phone.drag(phone.pointOf("Versions"), {screenWidth() - 40, screenHeight() - 150});
    shoot("versions-drawer");
}

}  // namespace
}  // namespace tollundra
