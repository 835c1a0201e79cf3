/*
 * Photographs what the app shows outside its ordinary pages: the splash, registration, push
 * notices and the announcement. The tests steer it from the server's side, by holding or replacing
 * answers and by changing host files, and then launch or restart the phone so that it starts with
 * the new state.
 */
#include "protocol/json.h"
#include "screens/gallery.h"

namespace tollundra {
namespace {

TEST_F(Gallery, Splash) {
    wire().hold("getAppInfo");
    phone.launch();
    // With getAppInfo held, the start has nothing to settle to, so the test lets a fixed 17
    // seconds pass.
    phone.wait(17s);
    shoot("splash");
}

TEST_F(Gallery, Registering) {
    phone.replace([](PhoneSetup& setup) { setup.player = {"G:new", "device-new", "Mr. Cobble"}; });
    phone.launch();
    shoot("register");
    phone.tap("Mr. Cobble");
    phone.type("stone");
    phone.wait(1100ms);
    phone.tap("@MrCobble");
    phone.type("-");
    shoot("register-editing");

    phone.replace([this](PhoneSetup& setup) { setup.player = me; });
    wire().answer("checkIfRegistered", R"({"nickname": "Newcomer", "usertag": ""})");
    phone.launch();
    phone.tapImage("chooseUsername.png");
    shoot("register-usertag");

    community.setAppInfo("set_gamecenter", false);
    phone.restart();
    shoot("register-test-mode");
}

TEST_F(Gallery, NoticesAndAnnouncements) {
    phone.launch();
    phone.receivePush("Robin: Did you find the village?", {{"t", "pm"}});
    shoot("notice");
    phone.receivePush("A moderator has warned you\nPlease keep your comments friendly, or you may be blocked.",
                      {{"t", "warning"}});
    shoot("notice-warning");

    QJsonObject announcement = json::parseObject(R"({
        "id": 1, "alwaysShowCustomImage": true, "imgpath": "alert-1.png", "imgwidth": 240, "imgheight": 426,
        "bgColor": [0, 0, 0, 200], "closewidth": 44, "closeheight": 44, "closeAnchor": "topRight"})")
                                   .value();
    // The picture's address depends on where the test community runs, so it is added at run time.
    // The same path is then served from the site.
    announcement["imgurl"] = community.site() + "alert/1.png";
    community.setSiteFile("alert/1.png", File::asset("Default-667h.png").read().value());
    community.setHostFile("announcement", announcement);
    phone.restart();
    shoot("announcement");
}

}  // namespace
}  // namespace tollundra
