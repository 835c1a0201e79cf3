#include "platform/input/pointer.h"
#include "protocol/share_code.h"
#include "screens/gallery.h"
#include "server/model/videos.h"

namespace tollundra {
namespace {

class UploadPages : public Gallery {
protected:
    void openFromList() { phone.tapAt({200, 480}); }
    void open(const TestUpload& upload) { phone.openLink(shareLink(QString::number(community.addUpload(upload)))); }
};

TEST_F(UploadPages, Seed) {
    phone.launch();
    openFromList();
    shoot("upload");
    phone.tapImage("favorite-graybtn.png");
    phone.tapImage("graystar.png");
    phone.drag({150, 330}, {150, 130});
    shoot("upload-scrolled");
    phone.scrollTo("Seed ID:");
    phone.tap("Seed ID:");
    shoot("upload-seed-zoom");
}

TEST_F(UploadPages, OnTheWayToTheNext) {
    phone.launch();
    openFromList();
    const QPointF start = phone.pointOf("Rate now!");
    pointer().press(start);
    for (const double way : {10, 150}) {
        pointer().move(start - QPointF(way, 0));
        phone.wait(20ms);
    }
    shoot("upload-swiping");
}

TEST_F(UploadPages, Video) {
    phone.launch();
    QString id;
    community.transact([&id](const server::Context& context) { id = server::allVideos(context).at(0).id; });
    phone.openLink(shareLink(id));
    shoot("upload-video");
}

TEST_F(UploadPages, OtherSections) {
    phone.launch();
    for (const QString section : {"Skins", "Creations", "Forum"}) {
        phone.chooseFromMenu(section);
        openFromList();
        shoot("upload-" + section.toLower());
        phone.tapImage("back.png");
    }
}

TEST_F(UploadPages, OwnGameServer) {
    const QJsonObject status{{"players", QJsonArray{"PebbleFox", "LanternLuna", "Quartz Quill"}}, {"maxPlayers", 20}};
    community.setHostFile("game_servers", QJsonObject{{"survival.newcomers-and-friends.example:19132", status}});
    phone.launch();
    open({.title = "survival.newcomers-and-friends.example",
          .owner = me,
          .category = "Servers",
          .port = 19132,
          .featured = true});
    phone.drag({150, 300}, {150, 150});
    shoot("upload-server");
    phone.drag({150, 150}, {150, 400});
    phone.tapImage("editSeed.png");
    phone.tap("Edit upload");
    shoot("upload-edit");
    phone.tapImage("cancelbtn.png");
    phone.tapImage("editSeed.png");
    phone.tap("Delete upload");
    phone.tap("Delete");
    shoot("upload-delete");
}

}  // namespace
}  // namespace tollundra
