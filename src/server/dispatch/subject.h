// What a file of subjects/ adds to the server: actions of the script, and addresses of the site.
//
// The build lists those files: subjects/upload_lists.cpp defines `Subject uploadListsSubject()`.
#pragma once

#include <QImage>
#include <functional>
#include <variant>
#include <vector>

#include "server/dispatch/params.h"
#include "server/http/message.h"
#include "server/model/users.h"
#include "server/storage/context.h"

namespace tollundra::server {

class GameStatusProber;

// A request being served, inside its transaction.
struct Serving : Context {
    // A host file, with every "<site>" in its texts replaced by the site root.
    QJsonValue hostFile(const QString& name) const;

    // The site root as the client reached it, ending in "/".
    QString site;
    // Asks game servers for their live status, and outlives every request.
    GameStatusProber& gameStatus;
    // Whom the request counts as where a bound is per client, as Request::client names it.
    QByteArray client;
};

struct Call : Serving {
    // The caller of an action that is not open to anyone.
    const User& user() const { return caller.value(); }

    Params params;
    // Empty for an anonymous request, and for one whose player id belongs to another device.
    std::optional<User> caller;
    // The hash of the device's identifier, "" when it sent none.
    QString device;
};

// Who may call an action; anyone else gets 403. Rights to one object (owner, participant) are its handler's to check.
enum class Access {
    Anyone,
    Player,
    Moderator,
    // For requests whose player id names somebody else or nobody: the caller is who last logged in on the device.
    PlayerByDevice,
};

// What a handler's transaction may do. Reads run beside each other and beside the writes, which take turns; a read
// that writes fails.
enum class Kind { Write, Read };

struct Action {
    const char* name;
    Access access;
    Reply (*handle)(const Call&);
    Kind kind = Kind::Write;
};

// Where a GET finds a picture: a file of a folder, or else what paints it.
struct PictureFile {
    Folder folder;
    QString name;
};
// Runs on the workers, after the Visit has gone, so it holds all that it needs by value.
using PicturePainter = std::function<QImage()>;
using PictureSource = std::variant<PictureFile, PicturePainter>;

struct Visit : Serving {
    const Request& request;
    // What the "*" of the route's pattern stands for.
    QString rest;
    // Where a GET of another path of this site would find its picture, which is neither read nor painted yet. The file
    // it gives may be missing, which shows only when it is read. Throws a Refusal when that path serves no picture, or
    // when its route finds none, as for a file of the site that does not exist or a video that does not. It refers to
    // this Visit's transaction, so it is to be called only while the handler runs, not by work that comes later.
    std::function<PictureSource(const QString& path)> pictureAt;
};

inline constexpr qsizetype kFormBodyLimit = 256 << 10;
// Whatever the host's settings let the app send.
inline constexpr qsizetype kPictureBodyLimit = 16 << 20;

// The largest body that a route takes, by the host's settings. Read before the body, and so before any transaction.
using BodyLimit = qsizetype (*)(const Content& content);

// Open to anyone. A GET that no route takes is answered from the site's files.
struct Route {
    Method method;
    // A path without a slash at either end, or the beginning of one followed by "*". The longest match wins.
    QString pattern;
    Reply (*handle)(const Visit&) = nullptr;
    // A form's when empty.
    BodyLimit bodyLimit = nullptr;
    Kind kind = method == Method::Get ? Kind::Read : Kind::Write;
    // In place of `handle`, for a GET of a picture: where it is found. The server serves it from there, painting it on
    // the workers, and the resize proxy looks for its copies without reading it. The dispatcher refuses to start with
    // a route that has both or neither.
    PictureSource (*picture)(const Visit&) = nullptr;
};

struct Subject {
    std::vector<Action> actions;
    std::vector<Route> routes;
};

std::vector<Subject> allSubjects();

}  // namespace tollundra::server
