/*
 * Runs a real server over a temporary folder and gives tests short ways to fill it and to ask it
 * things. Setup methods work on the store directly, each in transactions of its own, while call(),
 * get(), post() and sendRaw() go through the server's address as a client would. The folder, clock
 * and log that the server uses lie in State, next to the server itself.
 */
#include "support/community.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>
#include <atomic>
#include <mutex>

#include "protocol/json.h"
#include "server/model/comments.h"
#include "server/model/identity.h"
#include "server/model/posting.h"
#include "server/model/push.h"
#include "server/model/reactions.h"
#include "server/model/social.h"
#include "server/server.h"
#include "server/storage/images.h"
#include "support/server_client.h"

namespace tollundra {
namespace {

using server::Context;

server::UploadPicture plainPicture(QSize size, QImage::Format format) {
    QImage image(size, format);
    image.fill(QColor(96, 160, 72));
    return server::UploadPicture::prepare(server::encodeImage(image));
}

// Each picture is encoded once, at the first call, and lives until the program ends, so the
// reference stays valid.
const server::UploadPicture& pictureFor(const QString& category) {
    static const auto kScreenshot = plainPicture({320, 180}, QImage::Format_RGB32);
    static const auto kSkin = plainPicture({64, 64}, QImage::Format_ARGB32);
    return category == server::kSkinsSection ? kSkin : kScreenshot;
}

// Fills in only what the upload leaves empty. An unknown section is returned as it came. A
// platform that the section lacks keeps its name but takes its version from the section's first
// platform, so a known section needs at least one platform, and that platform at least one
// version.
server::Place placeOf(const server::Settings& settings, const TestUpload& upload) {
    server::Place place{upload.category, upload.platform, upload.version};
    const auto section = std::ranges::find(settings.sections, place.category, &server::Section::name);
    if (section == settings.sections.end()) return place;

    const auto& platforms = section->platforms;
    auto platform =
        std::ranges::find(platforms, place.platform.isEmpty() ? "iOS" : place.platform, &server::Platform::name);
    if (platform == platforms.end()) platform = platforms.begin();
    if (place.platform.isEmpty()) place.platform = platform->name;
    if (place.version.isEmpty()) place.version = platform->versions.first();
    return place;
}

}  // namespace

QJsonObject ServerReply::object() const { return json::parseObject(body).value_or(QJsonObject()); }

QJsonArray ServerReply::array() const { return json::parseArray(body).value_or(QJsonArray()); }

// The order of the members matters: the server is built last, from the folder's path and from
// callbacks that use the clock and the log, and it is destroyed first, while these still exist.
struct Community::State {
    State(Start start, qint64 time, std::chrono::milliseconds gameStatusDeadline)
        : now(time),
          server({.store = {.dataDir = folder.path(),
                            .durability = server::Durability::Unsynced,
                            .clock = [this] { return now.load(); }},
                  .sample = start == Start::WithSample,
                  .log =
                      [this](const QString& line) {
                          // Pairs with the lock in log(), which copies the list while the server
                          // may be adding to it.
                          const std::scoped_lock lock(logMutex);
                          log.append(line);
                      },
                  .gameStatusDeadline = gameStatusDeadline}) {}

    QTemporaryDir folder;
    // Atomic because the server reads it through its clock while a test may move it with
    // advance().
    std::atomic<qint64> now;
    std::mutex logMutex;
    QStringList log;
    server::Server server;
};

Community::Community(Start start, std::optional<qint64> time, std::chrono::milliseconds gameStatusDeadline)
    : state_(std::make_unique<State>(start, time.value_or(QDateTime::currentSecsSinceEpoch()), gameStatusDeadline)) {}

// Defined here because the unique_ptr can delete State only where the type is complete.
Community::~Community() = default;

QString Community::site() const { return state_->server.site(); }

QString Community::dataDir() const { return state_->folder.path(); }

Player Community::addUser(Player player) {
    // "Alex B!" becomes "alexb". A nickname without a Latin letter, digit or underscore leaves the
    // key empty, so such a player should bring its own udid, identifier and usertag.
    const QString key = player.nickname.toLower().remove(QRegularExpression("[^a-z0-9_]"));
    if (player.udid.isEmpty()) player.udid = "G:" + key;
    if (player.identifier.isEmpty()) player.identifier = "device-" + key;
    if (player.usertag.isEmpty()) player.usertag = key;
    transact([&](const Context& context) {
        // The player returned then still carries the nickname passed in, not the stored one.
        if (server::findUser(context, player.udid)) return;
        server::createUser(context, {.udid = player.udid, .nickname = player.nickname, .usertag = player.usertag},
                           server::deviceHash(player.identifier));
    });
    return player;
}

void Community::makeModerator(const Player& player) {
    transact([&](const Context& context) { server::makeModerator(context, user(context, player)); });
}

void Community::follow(const Player& follower, const Player& followed) {
    transact(
        [&](const Context& context) { server::follow(context, user(context, follower), user(context, followed)); });
}

qint64 Community::addUpload(const TestUpload& upload) {
    // addUser() runs a transaction of its own, so it comes before the one below opens.
    const Player owner = upload.owner ? *upload.owner : addUser("Uploader");
    qint64 id = 0;
    transact([&](const Context& present) {
        // Posting and featuring both use the context moved back by the age, so both are dated in
        // the past.
        const Context context = present.at(present.ago(upload.age));
        const server::UploadDraft draft{placeOf(context.content.settings(), upload), upload.title, upload.description,
                                        upload.worldType, upload.port};
        // The parentheses make this a count and a value: that many copies of one picture, or none
        // for 0.
        const std::vector pictures(upload.pictures, pictureFor(upload.category));
        const server::Upload posted = server::postUpload(context, user(context, owner), draft, pictures);
        if (upload.featured) server::featureUpload(context, posted);
        id = posted.id;
    });
    return id;
}

// Posts from the highest number down, since the clock stands still and only the order of posting
// sets the seeds apart. For a count of 3, Seed 3 is posted first and Seed 1 last, yet ids[0]
// belongs to Seed 1.
std::vector<qint64> Community::addSeeds(int count, TestUpload like) {
    std::vector<qint64> ids(count);
    for (int number = count; number >= 1; --number) {
        like.title = QString("Seed %1").arg(number);
        ids[number - 1] = addUpload(like);
    }
    return ids;
}

void Community::rate(const Player& player, qint64 uploadId, int stars) {
    transact([&](const Context& context) {
        // value() throws when no upload has this id, so a wrong id ends the test here instead of
        // passing unnoticed.
        server::rateUpload(context, user(context, player), server::findUpload(context, uploadId).value(), stars);
    });
}

void Community::favorite(const Player& player, qint64 uploadId) {
    transact([&](const Context& context) {
        server::setFavorite(context, user(context, player), server::findUpload(context, uploadId).value(), true);
    });
}

qint64 Community::comment(const Player& author, qint64 uploadId, const QString& message) {
    qint64 id = 0;
    transact([&](const Context& context) {
        id = server::addComment(context, user(context, author),
                                {server::findUpload(context, uploadId).value(), message});
    });
    return id;
}

void Community::push(const QString& alert, const QJsonObject& custom) {
    transact([&](const Context& context) {
        for (const server::Row& row : context.db.rows("SELECT token FROM push_tokens")) {
            server::pushToDevice(context, row.text("token"), server::Topic::Warning, {alert, custom});
        }
    });
}

QStringList Community::notificationsOf(const Player& player) {
    QStringList messages;
    transact([&](const Context& context) {
        const server::Sql query("SELECT message FROM notifications WHERE user_id = ? ORDER BY id",
                                user(context, player).id);
        for (const server::Row& row : context.db.rows(query)) messages.append(row.text("message"));
    });
    return messages;
}

// Starts from the current app object so that its other keys survive. Reading and writing are
// separate transactions here and in setSetting(), so settings should be changed from one thread at
// a time.
void Community::setAppInfo(const QString& key, const QJsonValue& value) {
    QJsonObject app;
    transact([&](const Context& context) { app = context.content.settings().app; });
    app.insert(key, value);
    setSetting("app", app);
}

void Community::setSetting(const QString& key, const QJsonValue& value) {
    QJsonObject settings;
    transact([&](const Context& context) { settings = context.content.file("settings").toObject(); });
    settings.insert(key, value);
    setHostFile("settings", settings);
}

void Community::setHostFile(const QString& name, const QJsonValue& value) {
    // Between requests, and under the writer's lock.
    transact(
        [&](const Context& context) { state_->server.store().replaceableContent().replace(context.db, name, value); });
}

void Community::setSiteFile(const QString& path, const QByteArray& bytes) {
    transact([&](const Context& context) { context.siteFiles.write(path, bytes); });
}

qint64 Community::now() const { return state_->now; }

// Counts whole seconds; a negative time moves the clock back.
void Community::advance(std::chrono::seconds time) { state_->now += time.count(); }

void Community::transact(const std::function<void(const Context&)>& work) { state_->server.store().transact(work); }

std::vector<server::Push> Community::handOverPushes(const Context& context, const QString& token) {
    std::vector<server::Push> pushes;
    QList<qint64> handled;
    // The empty list of handled ids makes this call a plain reading of the queue.
    for (server::QueuedPush& queued : server::queuedPushes(context, token, {})) {
        handled.append(queued.id);
        pushes.push_back(std::move(queued.push));
    }
    // Asking again with the ids just read is what takes them off the queue; the pushes this call
    // returns are not needed.
    server::queuedPushes(context, token, handled);
    return pushes;
}

// Looks up by udid alone and throws when the player was not added before. The methods above call
// it inside their own transaction, so they work with the current row.
server::User Community::user(const Context& context, const Player& player) {
    return server::findUser(context, player.udid).value();
}

ServerReply Community::call(const QString& action, const QJsonObject& params, const Player& as) const {
    return ServerClient{site()}.call(action, params, as);
}

ServerReply Community::get(const QString& path) const { return ServerClient{site()}.get(path); }

ServerReply Community::post(const QString& path, const QByteArray& body, const QMap<QString, QString>& headers) const {
    return ServerClient{site()}.post(path, body, headers);
}

ServerReply Community::sendRaw(const QByteArray& request) const { return ServerClient{site()}.sendRaw(request); }

// The future is taken before the thread starts, and the constructor returns only once the
// transaction is running, so the writer's turn is surely held from then on. The thread that owns
// this object must not call anything that writes through the same community, as it would wait for
// a turn that only the destructor gives back.
BusyWriter::BusyWriter(Community& community)
    : thread_([this, &community, released = released_.get_future()] {
          community.transact([&](const Context&) {
              entered_.set_value();
              released.wait();
          });
      }) {
    entered_.get_future().wait();
}

BusyWriter::~BusyWriter() {
    // Must come before the join, since the thread waits inside its transaction for this signal.
    released_.set_value();
    thread_.join();
}

QStringList Community::log() const {
    const std::scoped_lock lock(state_->logMutex);
    return state_->log;
}

}  // namespace tollundra
