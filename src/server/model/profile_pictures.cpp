#include "server/model/profile_pictures.h"

#include <QUuid>

namespace tollundra::server {
namespace {

constexpr char kFolder[] = "profiles";

QString fileOf(const QString& name) { return kFolder + ('/' + name) + ".jpg"; }

}  // namespace

void storeProfilePicture(const Context& context, const User& user, const QByteArray& jpeg) {
    const QString name = QUuid::createUuid().toString(QUuid::Id128);
    context.write(context.pictures, fileOf(name), jpeg);
    removeProfilePicture(context, user);
    context.db.run("INSERT INTO profile_pictures (user_id, name, changed_at) VALUES (?, ?, ?)", user.id, name,
                   context.now);
}

void removeProfilePicture(const Context& context, const User& user) {
    const auto removed = context.db.row("DELETE FROM profile_pictures WHERE user_id = ? RETURNING name", user.id);
    if (removed) context.removePicture(fileOf(removed->text("name")));
}

void clearStrayProfilePictures(const Context& context) {
    QSet<QString> kept;
    for (const Row& row : context.db.rows("SELECT name FROM profile_pictures")) {
        kept.insert(fileOf(row.text("name")).section('/', -1));
    }
    context.pictures.subfolder(kFolder).removeAllBut(kept);
}

std::optional<QByteArray> readProfilePicture(const Context& context, const QString& name) {
    if (!context.db.exists("SELECT 1 FROM profile_pictures WHERE name = ?", name)) return std::nullopt;
    return context.pictures.read(fileOf(name));
}

}  // namespace tollundra::server
