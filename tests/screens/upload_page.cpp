/*
 * Opens single uploads and photographs their pages. A test that can use whatever a section holds
 * taps in its list, while one that needs a particular upload adds it to the community and follows
 * its share link. Shots of passing states, such as a drag in progress or pictures still loading,
 * are taken before the pointer or the request is let go.
 */
#include "platform/input/pointer.h"
#include "protocol/share_code.h"
#include "screens/gallery.h"
#include "server/model/videos.h"

namespace tollundra {
namespace {

class UploadPages : public Gallery {
protected:
    // Far enough down to miss What's hot on a screen of any shape.
    void openFromList() { phone.tapAt({screenWidth() / 2, screenHeight() * 0.72}); }
    // addUpload returns the new id, from which the link is made, so the upload exists before the
    // phone asks for it.
    void open(const TestUpload& upload) { phone.openLink(shareLink(QString::number(community.addUpload(upload)))); }
};

TEST_F(UploadPages, Seed) {
    phone.launch();
    openFromList();
    shoot("upload");
    phone.tapAt({150, 200});
    shoot("upload-picture");
    phone.tapAt({150, 200});
    phone.tapImage("sharebtn.png");
    shoot("upload-share");
    phone.tap("Close");
    phone.scrollTo("Rate now!");
    phone.tapImage("favorite-graybtn.png");
    phone.tapImage("graystar.png");
    phone.drag({150, 330}, {150, 130});
    shoot("upload-scrolled");
    phone.scrollTo("Seed ID:");
    phone.tap("Seed ID:");
    shoot("upload-seed-zoom");
}

TEST_F(UploadPages, WhileDragged) {
    phone.launch();
    openFromList();
    const QPointF start = phone.pointOfImage("copyurlbtn.png");
    // Photographs the page while the pointer is still down. It moves in six steps, 20 ms apart, so
    // that the app sees a motion and not a jump: for way {0, 60} it passes 6, 18, 30, 42, 54 and
    // 60 points. Release and settling follow the shot and leave the page ready for the next drag.
    const auto shootDrag = [&](QPointF way, const QString& name) {
        pointer().press(start);
        for (const double share : {0.1, 0.3, 0.5, 0.7, 0.9, 1.0}) {
            pointer().move(start + way * share);
            phone.wait(20ms);
        }
        shoot(name);
        pointer().release(start + way);
        phone.settle();
    };
    shootDrag({0, 60}, "upload-pulled");
    shootDrag({-150, 0}, "upload-swiping");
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
    for (const QString section : {"Servers", "Creations", "Forum", "Off topic"}) {
        phone.chooseFromMenu(section);
        openFromList();
        // The space is dropped from the name, so "Off topic" gives upload-offtopic.
        shoot("upload-" + section.toLower().remove(' '));
        phone.tapImage("back.png");
    }
}

TEST_F(UploadPages, Skin) {
    phone.launch();
    phone.chooseFromMenu("Skins");
    openFromList();
    shoot("upload-skin");
    phone.drag({280, 200}, {80, 200});
    shoot("upload-skin-texture");
    phone.tapImage("skinoptions_exportpcbtn.png");
    shoot("upload-skin-apply");
}

TEST_F(UploadPages, PicturesSlowAndThenLost) {
    phone.launch();
    // resize is set both to fail and to hold: the request hangs for the first shot and fails after
    // the release, for the second.
    wire().fail("user_uploads");
    wire().fail("resize");
    wire().hold("resize");
    open({.owner = me, .category = "Creations", .platform = "Redstone"});
    phone.wait(10s);
    shoot("upload-loading");
    wire().release("resize");
    phone.settle();
    shoot("upload-no-picture");
    phone.tapImage("editSeed.png");
    shoot("upload-owner-menu");
    phone.tap("Edit upload");
    shoot("upload-edit-creation");
}

TEST_F(UploadPages, OwnGameServer) {
    const QJsonObject status{{"players", QJsonArray{"PebbleFox", "LanternLuna", "Quartz Quill"}}, {"maxPlayers", 20}};
    // The key is the title and the port of the upload opened below, joined by a colon. A change to
    // one needs the same change to the other.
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
