#include "core/navigation.h"
#include "screens/gallery.h"
#include "server/model/users.h"
#include "server/sample/welcome.h"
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

TEST_F(UploadLists, VersionsDrawer) {
    phone.launch();
    uploads::makeVersions(stage(), "iOS");
    phone.drag(phone.pointOf("Versions"), {screenWidth() - 40, screenHeight() - 150});
    shoot("versions-drawer");
}

}  // namespace
}  // namespace tollundra
