/*
 * Photographs private messages: reading and answering in one test, composing and inviting in the
 * other. Both start from the message menu, which the fixture's constructor opens.
 */
#include "screens/gallery.h"
#include "server/sample/welcome.h"

namespace tollundra {
namespace {

class Messages : public Gallery {
protected:
    // Runs once the base class has made the community, the player and the phone. The welcome and
    // the follow come before the launch, so the app finds both when it starts.
    Messages() {
        community.transact(
            [&](const server::Context& context) { server::welcomeNewcomer(context, Community::user(context, me)); });
        community.follow(me, {.udid = "sample:lanternluna"});
        phone.launch();
        phone.tapImage("categories.png");
        phone.tapImage("menu-pm.png");
    }
};

TEST_F(Messages, Reading) {
    shoot("pm-menu");
    phone.tap("Harbour crew");
    // Aims at the text field by its distance from the send button.
    phone.tapAt(phone.pointOfImage("sendComment.png") - QPointF(150, 30));
    phone.type("Count me in! I will bring spruce wood, and plenty of lanterns for the pier.");
    phone.tapImage("sendComment.png");
    // Stays unsent, so that the shot shows a message being typed; the tap at (100, 100) then ends
    // the typing.
    phone.type("When do we start?");
    shoot("pm-messages-typing");
    phone.tapAt({100, 100});
    shoot("pm-messages");
    phone.tapImage("settingsbtn.png");
    shoot("pm-messages-settings");
    phone.tapImage("cancel.png");
    phone.tapImage("back2.png");
    phone.swipe({250, 118}, {150, 118});
    shoot("pm-menu-delete");
}

TEST_F(Messages, Composing) {
    phone.tapImage("composenewpm.png");
    phone.tap("PebbleFox");
    shoot("pm-composer");
    phone.tapImage("done.png");
    shoot("pm-messages-new");
    phone.tapImage("pm-addUser.png");
    shoot("pm-messages-invite");

    phone.tapImage("cancel.png");
    phone.tapAt(phone.pointOfImage("sendComment.png") - QPointF(150, 30));
    phone.type("Is your harbour seed on here?");
    phone.tapImage("sendComment.png");
    phone.tapAt({100, 100});
    phone.tapImage("pm-addUser.png");
    phone.tap("Quartz Quill");
    phone.tap("Invite");
    // Gives the invited player time to join before the shot.
    phone.wait(10s);
    shoot("pm-messages-joined");
}

}  // namespace
}  // namespace tollundra
