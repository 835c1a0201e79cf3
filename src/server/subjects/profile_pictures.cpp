// Sending, showing, deleting and reporting profile pictures.
#include "server/model/profile_pictures.h"

#include "protocol/constants.h"
#include "protocol/pictures.h"
#include "server/dispatch/later.h"
#include "server/dispatch/picture_post.h"
#include "server/model/uploads.h"
#include "server/storage/images.h"

namespace tollundra::server {
namespace {

// Receives a player's picture, tells the app its name and state, and serves, deletes or reports
// it. An upload passes from the check of its shape, to the decoding, to a write transaction, and
// getProfilePicture then reads the name and the pending mark that decide who is told of it. The
// limit below is 2 times 1,048,576, thus 2,097,152 bytes, and applies to the body of the request.
constexpr qsizetype kLargestPicture = 2 << 20;

// A pending picture is its owner's alone until the host approves it.
Reply getProfilePicture(const Call& call) {
    const auto picture = call.db.row(
        "SELECT user_id, name, changed_at, pending FROM profile_pictures JOIN users ON users.id = user_id "
        "WHERE udid = ?",
        call.params.text("fetchUdid"));
    const bool isPending = picture && picture->flag("pending");
    // Others get the same reply as for a player without a picture, so nothing shows that one is
    // waiting. The caller is tested before the id is read, since this action is open to requests
    // without one.
    if (!picture || (isPending && (!call.caller || call.caller->id != picture->integer("user_id")))) {
        return QJsonObject{{"hasImage", false}};
    }
    return QJsonObject{{"hasImage", true},
                       {"pictureid", picture->text("name")},
                       {"changeDate", calendarDate(picture->integer("changed_at"))},
                       {"status", isPending ? "pending" : "approved"}};
}

Reply deleteProfilePicture(const Call& call) {
    removeProfilePicture(call, call.user());
    return "Deleted";
}

Reply reportProfilePicture(const Call& call) {
    // The mark is flipped and read back in one statement, so the reply gives the new state, and a
    // second report takes the first one back. No row comes back for an unknown name.
    const auto picture =
        call.db.row("UPDATE profile_pictures SET reported = NOT reported WHERE name = ? RETURNING reported",
                    call.params.text("pictureid"));
    return found(picture, "picture").flag("reported") ? "reported" : "unreported";
}

// Decoded on the workers and stored by the writer.
Reply receivePicture(const Visit& visit) {
    // The sender is settled here, before the work is handed on, and captured with the bytes
    // because the visit is not kept.
    return computeLater([sender = pictureSender(visit), bytes = visit.request.body] {
        const PictureShape shape = pictureShape(bytes);
        // Format and size are looked at first, so a picture of the wrong shape is turned away
        // before the cost of decoding it.
        if (shape.format != "jpeg" || shape.size != kProfilePictureRes) {
            throw Refusal(Status::BadRequest, "not a JPEG of a profile picture's size");
        }
        // The decoded image is dropped: what gets stored are the bytes as they were sent.
        decodeImage(bytes);
        return transactLater(Kind::Write, [sender, bytes](const Serving& serving) {
            storeProfilePicture(serving, sender, bytes);
            return Reply();
        });
    });
}

// The path is "YYYY/MM-DD/NAME.jpg", of which the name is enough.
PictureSource servedPicture(const Visit& visit) {
    // "2024/05-17/abc.jpg" gives "abc.jpg" and then "abc". The folders of the date are not
    // compared with anything, and the file is looked up by the name alone.
    const QString name = visit.rest.section('/', -1).section('.', 0, 0);
    return PictureFile{visit.pictures, found(profilePictureFile(visit, name), "picture")};
}

}  // namespace

Subject profilePicturesSubject() {
    return {.actions =
                {
                    {"getProfilePicture", Access::Anyone, getProfilePicture, Kind::Read},
                    {"deleteprofilepicture", Access::Player, deleteProfilePicture},
                    {"reportProfilePicture", Access::Moderator, reportProfilePicture},
                },
            .routes = {
                {Method::Post, kProfilePicturePath, receivePicture, [](const Content&) { return kLargestPicture; },
                 Kind::Read},
                {.method = Method::Get, .pattern = QString(kProfilePicturesFolder) + '*', .picture = servedPicture},
            }};
}

}  // namespace tollundra::server
