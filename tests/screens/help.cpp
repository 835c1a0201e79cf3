/*
 * Walks through the commands, help and more pages and photographs each. The answer and the About
 * page are left by the back button, since the next step starts from the page or menu beneath.
 */
#include "screens/gallery.h"

namespace tollundra {
namespace {

using HelpScreens = Gallery;

TEST_F(HelpScreens, CommandsHelpAndMore) {
    phone.launch();
    phone.chooseFromMenu("Commands");
    shoot("commands");

    phone.chooseFromMenu("Help");
    shoot("help");
    phone.scrollTo("How do I block users?");
    phone.drag({100, 400}, {100, 290});
    shoot("help-scrolled");
    phone.tap("How do I block users?");
    shoot("help-answer");
    phone.tapImage("back.png");

    phone.chooseFromMenu("More");
    shoot("more");
    phone.tap("About");
    shoot("about");
    phone.tapImage("back.png");
    phone.tap("Like us on facebook");
    shoot("facebook-page");
}

}  // namespace
}  // namespace tollundra
