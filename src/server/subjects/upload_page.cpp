// What a visitor does on an upload's page, and what its owner can do to it.
#include <limits>

#include "server/dispatch/later.h"
#include "server/dispatch/named.h"
#include "server/game_status/prober.h"
#include "server/model/game_servers.h"
#include "server/model/reactions.h"
#include "server/model/social.h"
#include "server/model/upload_pictures.h"

namespace tollundra::server {
namespace {

// The edit form sets no limits of its own, so these only keep out what nobody would type.
constexpr qsizetype kMostEditedTitleBytes = 500;
constexpr qsizetype kMostEditedDescriptionBytes = 20'000;

// Browsing the server lists briskly, a player sees some 300 servers a minute, and a list replayed after 30 seconds
// asks its servers again: some 600 probes. One client may hold as many connections as the host's setting says, and
// may start this many probes a minute for each of them: 1280 for the 32 that the setting gives when left out.
constexpr int kProbesPerMinutePerConnection = 40;

// Makes the reply from a game server's status in the app's form.
using StatusReply = std::function<Reply(const QJsonValue& status)>;

// The status of the game server at that address: the host's table's when it lists the server, else asked of the
// server of a stored upload that the caller may see, and otherwise offline. Asking answers later, on the prober's
// thread, so that no serving thread waits for a game server.
Reply withServerStatus(const Call& call, const QString& address, qint64 port, const QString& platform,
                       StatusReply reply) {
    if (const auto listed = listedGameStatus(call, address, port)) return reply(gameStatusJson(*listed, platform));
    const auto server = askableGameServer(call, call.caller, address, port, platform);
    if (!server) return reply("");

    const Settings& settings = call.content.settings();
    const Asker asker{
        .reach = settings.askPrivateGameServers ? Reach::Private : Reach::Public,
        .client = call.client,
        .probesPerMinute = static_cast<int>(std::min<qint64>(
            qint64{kProbesPerMinutePerConnection} * settings.connectionsPerAddress, std::numeric_limits<int>::max()))};
    return answerLater([&prober = call.gameStatus, server = *server, asker, platform, reply](const Answer& answer) {
        prober.ask(server, asker, [answer, platform, reply](const GameAnswer& found) {
            answer(reply(gameStatusJson(found, platform)));
        });
    });
}

QJsonObject viewerState(const Call& call, const Upload& upload) {
    const Row row = call.db.row("SELECT flagged FROM uploads WHERE id = ?", upload.id).value();
    const Place& place = upload.place;
    QJsonObject state{{"isFavorited", isFavoriteOf(call, call.caller, upload.id)},
                      {"isSubscribed", isFollowing(call, idOf(call.caller), upload.ownerId)},
                      {"category", place.category},
                      {"platform", place.platform},
                      {"version", place.version},
                      {"flagged", row.flag("flagged")}};
    if (const auto stars = ratingOf(call, call.caller, upload.id)) state["rating"] = *stars;
    return state;
}

// Every page sends it once, so this is also where a visit is counted. A video, or an upload that has gone since its
// list was read, has a state like any that the viewer has never touched.
Reply getUserUploadData(const Call& call) {
    QJsonObject state{{"rating", "Has not rated"},
                      {"isFavorited", false},
                      {"isSubscribed", false},
                      {"serverInfo", ""},
                      {"flagged", false}};
    if (call.params.textOr("category") == "Videos") return state;
    const auto upload = findVisibleUpload(call, call.params.integer("seedid"), call.caller);
    if (!upload) return state;

    countView(call, call.device, *upload);
    if (call.caller) rememberViewed(call, call.user(), *upload);
    const QJsonObject known = viewerState(call, *upload);
    for (const QString& key : known.keys()) state[key] = known[key];
    if (upload->place.category != "Servers") return state;

    const qint64 port = call.db.integer("SELECT port FROM uploads WHERE id = ?", upload->id);
    return withServerStatus(call, upload->title, port, upload->place.platform, [state](const QJsonValue& status) {
        QJsonObject withStatus = state;
        withStatus["serverInfo"] = status;
        return withStatus;
    });
}

Reply rate(const Call& call) {
    const Upload upload = namedUpload(call);
    const int stars = static_cast<int>(call.params.integer("rating", 1, 5));
    if (hasBlocked(call, upload.ownerId, call.user().id)) return "Blocked";
    rateUpload(call, call.user(), upload, stars);
    return "Rated";
}

Reply exportedSkin(const Call& call) {
    const Upload upload = namedUpload(call);
    if (upload.place.category != kSkinsSection) return "0";
    call.db.run("UPDATE uploads SET skin_applied = skin_applied + 1 WHERE id = ?", upload.id);
    return "1";
}

Upload namedOwnUpload(const Call& call) { return ownUpload(call, call.params.integer("seedid"), call.user()); }

Reply stickyUpload(const Call& call) {
    const qint64 id = namedOwnUpload(call).id;
    call.db.run("UPDATE uploads SET user_stickied = NOT user_stickied WHERE id = ?", id);
    return call.db.integer("SELECT user_stickied FROM uploads WHERE id = ?", id) != 0 ? "Stickied" : "Unstickied";
}

// One seed may stand under several versions or world types, so only a new title can clash.
bool isTitleTaken(const Context& context, const Upload& upload, const QString& title) {
    const Place& place = upload.place;
    if (title == upload.title || (place.category != "Seeds" && place.category != "Servers")) return false;
    return context.db.exists(
        "SELECT 1 FROM uploads WHERE title = ? AND category = ? AND platform = ? "
        "AND status NOT IN ('unfinished', 'deleted')",
        title, place.category, place.platform);
}

Reply editUpload(const Call& call) {
    const Upload upload = namedOwnUpload(call);
    const QString title = call.params.text("seed", kMostEditedTitleBytes);
    const QString description = call.params.text("directions", kMostEditedDescriptionBytes);
    const Place place{upload.place.category, upload.place.platform, call.params.text("version")};
    if (place != upload.place && !call.content.settings().resolve(place))
        throw Refusal(Status::BadRequest, "no such version");
    if (isTitleTaken(call, upload, title)) return "Taken";

    call.db.run("UPDATE uploads SET title = ?, version = ?, description = ? WHERE id = ?", title, place.version,
                description, upload.id);
    return "Edited";
}

Reply deleteUpload(const Call& call) {
    const Upload upload = namedOwnUpload(call);
    call.db.run("UPDATE uploads SET status = 'deleted' WHERE id = ?", upload.id);
    removeUploadPictures(call, {upload});
    return "Deleted";
}

Reply getMinecraftServerInfo(const Call& call) {
    const Params& params = call.params;
    return withServerStatus(call, params.text("ip"), params.integerOr("port", 0), params.text("platform"),
                            [](const QJsonValue& status) -> Reply {
                                if (status.isObject()) return status.toObject();
                                if (status.isArray()) return status.toArray();
                                return {};
                            });
}

}  // namespace

Subject uploadPageSubject() {
    return {.actions = {
                {"getUserUploadData", Access::Anyone, getUserUploadData},
                {"rate", Access::Player, rate},
                {"exportedSkin", Access::Anyone, exportedSkin},
                {"stickyUpload", Access::Player, stickyUpload},
                {"edit_seed", Access::Player, editUpload},
                {"delete_seed", Access::Player, deleteUpload},
                {"getMinecraftServerInfo", Access::Anyone, getMinecraftServerInfo, Kind::Read},
            }};
}

}  // namespace tollundra::server
