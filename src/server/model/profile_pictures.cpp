/*
 * Each picture is a file under a random name, and a row in `profile_pictures` ties that name to
 * its player. The row is what counts: lookups, approval and removal go through it, and a file
 * without one is stray. Storing writes the file first and then swaps the rows, so a row is not
 * added before its picture exists.
 */
#include "server/model/profile_pictures.h"

#include <QUuid>

namespace tollundra::server {
namespace {

constexpr char kFolder[] = "profiles";

QString fileOf(const QString& name) { return kFolder + ('/' + name) + ".jpg"; }

}  // namespace

void storeProfilePicture(const Context& context, const User& user, const QByteArray& jpeg) {
    // A name of its own keeps the new file apart from the old one, which the removal below deletes
    // by name.
    const QString name = QUuid::createUuid().toString(QUuid::Id128);
    context.write(context.pictures, fileOf(name), jpeg);
    // Has to precede the insert: it deletes by player, so afterwards it would take the new row and
    // file as well.
    removeProfilePicture(context, user);
    context.db.run("INSERT INTO profile_pictures (user_id, name, changed_at, pending) VALUES (?, ?, ?, ?)", user.id,
                   name, context.now, context.content.settings().holdUploadsForApproval);
}

bool approveProfilePicture(const Context& context, const User& user) {
    return context.db.run("UPDATE profile_pictures SET pending = 0 WHERE user_id = ? AND pending", user.id) > 0;
}

std::optional<QString> approveProfilePicture(const Context& context, const QString& picture) {
    const QString folder = kFolder + QString('/');
    // "pictures/profiles/ab12.jpg" loses "pictures/" here, then "profiles/" and ".jpg", which
    // leaves "ab12"; a bare "ab12" passes through unchanged.
    QString name = picture.startsWith("pictures/") ? picture.mid(QString("pictures/").size()) : picture;
    if (name.startsWith(folder) && name.endsWith(".jpg"))
        name = name.mid(folder.size()).chopped(QString(".jpg").size());
    const auto approved =
        context.db.row("UPDATE profile_pictures SET pending = 0 WHERE name = ? AND pending RETURNING user_id", name);
    if (!approved) return std::nullopt;
    return context.db.text("SELECT nickname FROM users WHERE id = ?", approved->integer("user_id"));
}

std::vector<PendingProfilePicture> pendingProfilePictures(const Context& context) {
    std::vector<PendingProfilePicture> pending;
    const Sql query(
        "SELECT usertag, name FROM profile_pictures JOIN users ON users.id = user_id WHERE pending "
        "ORDER BY changed_at, user_id");
    for (const Row& row : context.db.rows(query)) {
        pending.push_back({row.text("usertag"), "pictures/" + fileOf(row.text("name"))});
    }
    return pending;
}

void removeProfilePicture(const Context& context, const User& user) {
    const auto removed = context.db.row("DELETE FROM profile_pictures WHERE user_id = ? RETURNING name", user.id);
    if (removed) context.removePictures({fileOf(removed->text("name"))});
}

void clearStrayProfilePictures(const Context& context) {
    QSet<QString> kept;
    for (const Row& row : context.db.rows("SELECT name FROM profile_pictures")) {
        // The names are compared inside the subfolder, so "profiles/ab12.jpg" is kept as
        // "ab12.jpg".
        kept.insert(fileOf(row.text("name")).section('/', -1));
    }
    context.pictures.subfolder(kFolder).removeAllBut(kept);
}

std::optional<QString> profilePictureFile(const Context& context, const QString& name) {
    // Without a row, a name is never turned into a path.
    if (!context.db.exists("SELECT 1 FROM profile_pictures WHERE name = ?", name)) return std::nullopt;
    return fileOf(name);
}

}  // namespace tollundra::server
