/*
 * Fills in the upload window for several kinds of upload and photographs it on the way, from the
 * empty form to the finished post. Host files, remembered tutorials and the times of past uploads
 * are set before the window that depends on them opens.
 */
#include "core/app_data.h"
#include "journeys/support/posting_steps.h"
#include "platform/time/timers.h"
#include "screens/gallery.h"

namespace tollundra {
namespace {

using Posting = Gallery;

TEST_F(Posting, Seed) {
    phone.launch();
    phone.tapImage("upload.png");
    shoot("posting-empty");
    addPicture(phone, 1, *File::asset("bg3.jpg").read());
    addPicture(phone, 2, *File::asset("Default-667h.png").read());
    fillIn(phone, "Enter seed id", "Glacier bay");
    phone.tapPart("Tell us a little");
    phone.type("Ice spikes right at the spawn, and a village at 210, -340.");
    shoot("posting-typing");
    phone.tapAt({4, 100});
    shoot("posting-filled");

    // Where the send button is not on screen once the form is filled, a drag of 250 points upwards
    // brings it into view.
    if (!phone.seesImage("send.png")) phone.drag({4, 400}, {4, 150});
    // Held from before the tap on send, the picture's request cannot finish until the progress
    // shot is taken. Settling has to come after the release.
    wire().hold("upload/image");
    phone.tapImage("send.png");
    phone.tap("Ok");
    shoot("posting-progress");
    wire().release("upload/image");
    phone.settle();
    shoot("posting-completed");
}

TEST_F(Posting, OtherKinds) {
    community.setHostFile("game_servers", QJsonObject{{"play.example.org:25565", QJsonObject{{"online", false}}}});
    phone.launch();
    appdata().tutorials.clear();
    openUploadWindow(phone, "Private", "All");
    shoot("posting-guidelines");
    phone.tapImage("done.png");
    shoot("posting-private");

    openUploadWindow(phone, "Servers", "PC");
    fillIn(phone, "Enter server IP", "play.example.org");
    shoot("posting-server");

    // Four uploads, each 400 seconds old, put the skin window into its rate-limited state.
    appdata().last_uploads.assign(4, unixTime() - 400);
    openUploadWindow(phone, "Skins", "All");
    shoot("posting-rate-limited");
}

}  // namespace
}  // namespace tollundra
