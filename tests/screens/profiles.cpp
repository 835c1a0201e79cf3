/*
 * Photographs the player's own profile, other players' profiles and the lists of users reached
 * from them. Each test launches the phone itself, because the approval setting and the moderator's
 * role have to be in place before that.
 */
#include "screens/gallery.h"

namespace tollundra {
namespace {

class Profiles : public Gallery {
protected:
    void openProfileOf(const QString& usertag) { phone.openLink("tollundra://u/" + usertag); }
};

TEST_F(Profiles, Own) {
    // The new picture waits for the host, so that its badge shows.
    community.setSetting("holdUploadsForApproval", true);
    phone.launch();
    phone.chooseFromMenu("My profile");
    shoot("profile-own");

    // The photo library hands over this picture at the next pick, so it is set before the tap that
    // asks for one.
    recorded().photoLibrary.nextPick = File::asset("Default-Portrait.png").read();
    phone.tap("Tap to add profile picture");
    phone.tap("Upload");
    shoot("profile-framing");
    phone.tapImage("set.png");
    phone.tap("Ok");
    shoot("profile-own-picture-pending");
}

TEST_F(Profiles, Others) {
    phone.launch();
    openProfileOf("mossymaple");
    shoot("profile-other");
    phone.tapPart(" Followers");
    shoot("users-followers");
    phone.tap("Search..");
    // The newline at the end of the typed text submits the search.
    phone.type("nobody\n");
    shoot("users-none-found");
}

TEST_F(Profiles, Moderating) {
    community.makeModerator(me);
    phone.launch();
    openProfileOf("pebblefox");
    phone.tapImage("gamecentericon.png");
    phone.tapImage("flagged-white-big.png");
    shoot("profile-flag-notice");
    phone.tapImage("notice-cancel.png");
    phone.tapPart("Seed hunter");
    phone.tap("Report");
    shoot("profile-report-bios");
    phone.tapImage("cancelbtn.png");

    phone.tapImage("back.png");
    phone.chooseFromMenu("My profile");
    phone.tap("Flagged content");
    phone.tapImage("flaggedusers.png");
    shoot("users-flagged");
}

}  // namespace
}  // namespace tollundra
