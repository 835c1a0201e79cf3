/*
 * Carries out one command, given as a list of words, and returns a sentence that tells the host
 * the outcome. The dispatcher at the end chooses by the first word and the number of words, and
 * has the upload or user looked up before the command acts on it. Changes go through the model's
 * functions or straight to the uploads table, and a command that cannot be carried out ends in an
 * exception instead of a sentence.
 */
#include "server/host_commands.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>

#include "server/failures.h"
#include "server/model/posting.h"
#include "server/model/profile_pictures.h"
#include "server/model/push.h"

namespace tollundra::server {
namespace {

// A push is read at a glance.
constexpr qsizetype kLongestAnnouncement = 1000;

// Thrown both for an unknown command and for a wrong number of words, so it has to keep step with
// the branches of runHostCommand().
const QString kUsage =
    "the commands are: moderator USERTAG, approve ID, feature ID [VIDEO-ADDRESS...], sticky ID, sponsor ID, "
    "announce TEXT, pictures, approve-picture PICTURE";

// One leading @ is dropped, so a usertag can be given just as listPendingPictures() prints it.
User namedUser(const Context& context, const QString& usertag) {
    return found(findUserByUsertag(context, usertag.startsWith('@') ? usertag.mid(1) : usertag), "usertag");
}

QString appointModerator(const Context& context, const QString& usertag) {
    const User user = namedUser(context, usertag);
    makeModerator(context, user);
    return user.nickname + " is a moderator";
}

QString listPendingPictures(const Context& context) {
    QStringList lines;
    for (const auto& [usertag, path] : pendingProfilePictures(context)) lines.append('@' + usertag + ' ' + path);
    return lines.isEmpty() ? "no profile picture is pending" : lines.join('\n');
}

// An empty result means that no pending picture matched, which becomes a Fault so that the host
// does not take it for a success.
QString approvePicture(const Context& context, const QString& picture) {
    const auto nickname = approveProfilePicture(context, picture);
    if (!nickname) throw Fault("no pending profile picture is " + picture);
    return *nickname + "'s profile picture is approved";
}

// Shared by the commands that take an upload's ID. A word that is no whole number becomes 0 and is
// looked up as that ID.
Upload finishedUpload(const Context& context, const QString& id) {
    Upload upload = found(findUpload(context, id.toLongLong()), "upload");
    // Pending uploads have to pass, since approving them is what one of the commands is for.
    if (upload.status != UploadStatus::Pending && !upload.isPublished()) {
        throw Fault("that upload is unfinished, reported or deleted");
    }
    return upload;
}

// The app opens each address in a page of its own, with the still that the host puts beside the upload's pictures.
QString feature(const Context& context, const Upload& upload, const QStringList& addresses) {
    featureUpload(context, upload);
    // Without addresses the videos column is not written here.
    if (addresses.isEmpty()) return QString("upload %1 is featured").arg(upload.id);
    QJsonArray videos;
    QStringList stills;
    for (const QString& address : addresses) {
        // Strict mode rejects a malformed address, where the default mode would try to repair it
        // and let it through.
        const QUrl url(address, QUrl::StrictMode);
        // The app opens only a web address with a host; one without would be stored and then never play.
        if (!url.isValid() || url.host().isEmpty() || (url.scheme() != "http" && url.scheme() != "https")) {
            throw Fault("a video's address begins with http:// or https://");
        }
        videos.append(address);
        // The size is taken after the append, so stills count from 1: for the filename abc and two
        // addresses they are abc1.jpg and abc2.jpg. Swapping the two lines would start at 0.
        stills.append(QString("pictures/videos/%1%2.jpg").arg(upload.filename).arg(videos.size()));
    }
    // Reached only once each address has passed, so one bad address stores none of them. The new
    // list replaces the old one whole.
    context.db.run("UPDATE uploads SET videos = ? WHERE id = ?", QJsonDocument(videos).toJson(QJsonDocument::Compact),
                   upload.id);
    return QString("upload %1 is featured; put its video stills at %2").arg(upload.id).arg(stills.join(", "));
}

// Both marks are switched, so that the same command undoes them.
QString toggleSticky(const Context& context, const Upload& upload) {
    context.db.run("UPDATE uploads SET sticky = NOT sticky WHERE id = ?", upload.id);
    // The mark is read back because the switch itself does not tell which way it went.
    const bool isSticky = context.db.integer("SELECT sticky FROM uploads WHERE id = ?", upload.id) != 0;
    return QString("upload %1 is %2sticky").arg(upload.id).arg(isSticky ? "" : "no longer ");
}

QString toggleSponsored(const Context& context, const Upload& upload) {
    // Checked before the switch, so it holds for taking the mark away as well as for setting it.
    if (upload.place.category != "Servers") throw Fault("only a game server can be sponsored");
    context.db.run("UPDATE uploads SET sponsored = NOT sponsored WHERE id = ?", upload.id);
    const bool isSponsored = context.db.integer("SELECT sponsored FROM uploads WHERE id = ?", upload.id) != 0;
    return QString("upload %1 is %2sponsored").arg(upload.id).arg(isSponsored ? "" : "no longer ");
}

// Announcements are pushes of the kind "ad" without an address: a tap opens the upload list.
QString announce(const Context& context, const QString& text) {
    if (text.trimmed().isEmpty()) throw Fault("an announcement needs a text");
    // The limit counts UTF-8 bytes, not characters: 600 letters ä make 1200 bytes and are refused.
    // Blanks around the text count too, although they are trimmed before sending.
    if (text.toUtf8().size() > kLongestAnnouncement) {
        throw Fault(QString("an announcement holds at most %1 bytes").arg(kLongestAnnouncement));
    }
    const qsizetype devices = pushToEveryDevice(context, {text.trimmed(), QJsonObject{{"t", "ad"}}});
    return QString("the announcement is queued for %1 device%2").arg(devices).arg(devices == 1 ? "" : "s");
}

}  // namespace

// The order matters: feature and announce take a varying number of words and must be handled
// before the check for exactly two. An empty list gives an empty command and ends in the usage
// text.
QString runHostCommand(const Context& context, const QStringList& words) {
    const QString command = words.value(0);
    if (command == "feature" && words.size() >= 2) {
        return feature(context, finishedUpload(context, words[1]), words.mid(2));
    }
    // The words are joined again with single spaces, so the text needs no quotes on the command
    // line.
    if (command == "announce" && words.size() >= 2) return announce(context, words.mid(1).join(' '));
    if (words == QStringList{"pictures"}) return listPendingPictures(context);
    // From here on there is exactly one argument, so words.last() is that argument and never the
    // command itself.
    if (words.size() != 2) throw Fault(kUsage);
    if (command == "moderator") return appointModerator(context, words.last());
    if (command == "approve-picture") return approvePicture(context, words.last());
    if (command == "approve") {
        // An upload that is already published gets through finishedUpload() as well, so
        // approveUpload() may be called for one.
        approveUpload(context, finishedUpload(context, words.last()));
        return QString("upload %1 is approved").arg(words.last());
    }
    if (command == "sticky") return toggleSticky(context, finishedUpload(context, words.last()));
    if (command == "sponsor") return toggleSponsored(context, finishedUpload(context, words.last()));
    throw Fault(kUsage);
}

}  // namespace tollundra::server
