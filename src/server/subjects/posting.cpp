// Posting an upload: the check for duplicates, the record, and then its pictures.
#include "server/model/posting.h"

#include "protocol/constants.h"
#include "protocol/upload_form.h"
#include "server/dispatch/later.h"
#include "server/dispatch/picture_post.h"
#include "server/model/game_servers.h"
#include "server/model/posting_pace.h"

namespace tollundra::server {
namespace {

// Takes an upload in two stages. postRecord checks the form, creates the record and replies with
// its id; each picture then arrives in a request of its own, whose headers carry that id and the
// picture's number. receivePicture passes through three stages itself, from a look at the upload,
// to the decoding, to the write. checkSeed is the search for earlier uploads of the same seed or
// server and changes nothing. The number of slots is both what checkImageSlots tells the app and
// the most pictures that postRecord accepts.
constexpr qint64 kImageSlots = 6;
constexpr qint64 kMostDuplicates = 30;
constexpr qint64 kHighestPort = std::numeric_limits<quint16>::max();

Reply checkImageSlots(const Call&) { return kImageSlots; }

// A game server is the same whatever version it runs. A seed gives another world in each version and world type.
Reply checkSeed(const Call& call) {
    const Params& params = call.params;
    const QString category = params.text("category");
    const QString platform = params.text("platform");
    const QString title = params.text("seed");
    const qint64 port = params.integerOr("port", 0);
    const bool isGameServer = category == "Servers";

    Sql query = selectUploads(call.caller);
    query.add("AND uploads.category = ?", category);
    // With the choice of all platforms the condition is left out, so uploads of every platform can
    // match.
    if (platform != kAllPlatforms) query.add("AND uploads.platform = ?", platform);
    if (isGameServer) {
        // An address is compared without regard to case, while the seed below must match exactly.
        // A missing port is sought as 0, which is also what postRecord puts into a draft without
        // one.
        query.add("AND uploads.title = ? COLLATE NOCASE AND uploads.port = ?", title, port);
    } else {
        query.add("AND uploads.title = ? AND uploads.version = ? AND uploads.world_type = ?", title,
                  params.text("version"), params.textOr("worldType"));
    }
    query.add("ORDER BY uploads.id LIMIT ?", kMostDuplicates);
    // The server is asked whether it is up only in the category of servers; for a seed the &&
    // stops before the call.
    return QJsonObject{{"seeds", jsonArray(call.db.rows(query), uploadRecord)},
                       {"isUp", isGameServer && isGameServerUp(call, title, port)}};
}

QString filledText(const Params& params, const char* key, int mostBytes) {
    QString text = params.text(key, mostBytes);
    if (text.isEmpty()) throw Refusal(Status::BadRequest, "an upload needs a title and a description");
    return text;
}

bool offersWorldType(const Settings& settings, const Place& place, const QString& worldType) {
    // World types are listed per platform within a category, so the same name may be offered in
    // one place and not in another. An unknown category or platform offers none.
    const auto section = std::ranges::find(settings.sections, place.category, &Section::name);
    if (section == settings.sections.end()) return false;
    const auto platform = std::ranges::find(section->platforms, place.platform, &Platform::name);
    return platform != section->platforms.end() &&
           std::ranges::count(platform->worldTypes, worldType, &WorldType::name) > 0;
}

Reply postRecord(const Call& call) {
    using namespace upload_form;
    const Params& params = call.params;
    // The form names its author apart from the signed-in caller, and the two must agree.
    if (params.text(kUser) != call.user().udid) throw Refusal(Status::Forbidden, "posted in another player's name");
    // The fields are read in the order written, so the first unfit one decides the refusal. A port
    // of 0 stands for none given, and the count of pictures runs from 1 to 6, so an upload without
    // pictures is refused.
    const UploadDraft draft{.place = {params.text(kCategory), params.text(kPlatform), params.text(kVersion)},
                            .title = filledText(params, kTitle, kMostTitleBytes),
                            .description = filledText(params, kDescription, kMostDescriptionBytes),
                            .worldType = params.textOr(kWorldType),
                            .port = params.has(kPort) ? static_cast<int>(params.integer(kPort, 0, kHighestPort)) : 0,
                            .pictures = static_cast<int>(params.integer(kPictureCount, 1, kImageSlots))};
    // An empty world type is allowed, since the field is optional. One that is given must be
    // offered for the category and platform of the draft.
    if (!draft.worldType.isEmpty() && !offersWorldType(call.content.settings(), draft.place, draft.worldType)) {
        throw Refusal(Status::BadRequest, "no such world type");
    }
    // A form that is refused for what it holds is refused as such, however often the player posts.
    const Place place = requireSoundDraft(call, call.user(), draft);
    paceUpload(call, call.user());
    // The place is the one that requireSoundDraft returned, not the one in the draft. The id goes
    // back to the app, which needs it to send the pictures.
    return createUpload(call, call.user(), draft, place).id;
}

// The app keeps whichever reply reaches it last, so each shows the upload as it is once all pictures have come.
QJsonObject finishedRecord(const Context& context, const Upload& upload) {
    // The trailing comma is needed, as the columns of the user's summary follow in the next call.
    Sql query("SELECT uploads.*,");
    query.add(kUserSummaryColumns).add("FROM uploads JOIN users ON users.id = user_id WHERE uploads.id = ?", upload.id);
    // value() throws without a row. The join yields one only if both the upload and its owner
    // exist, so this is to be called after the upload was found in the same transaction.
    QJsonObject record = uploadRecord(context.db.row(query).value());
    record["status"] = needsApproval(context, upload) ? "pending" : "approved";
    return record;
}

Upload ownUpload(const Context& context, qint64 ownerId, qint64 id) {
    const Upload upload = found(findUpload(context, id), "upload");
    if (upload.ownerId != ownerId) throw Refusal(Status::Forbidden, "not the owner");
    return upload;
}

// Looked at on a reader, decoded on the workers, and stored by the writer, which looks at the upload again: it may
// have been completed or deleted meanwhile.
Reply receivePicture(const Visit& visit) {
    const Request& request = visit.request;
    const qint64 ownerId = pictureSender(visit).id;
    // A missing or malformed header turns into 0 here and below, and it is left to ownUpload and
    // requirePictureSlot to judge such a number.
    const qint64 id = request.header("FILEUPLOADID").toLongLong();
    const int number = request.header("IMAGENR").toInt();
    // This look comes before the decoding, so no worker is spent on a picture that has no slot or
    // is not the owner's to send.
    requirePictureSlot(visit, ownUpload(visit, ownerId, id), number);
    // The work runs after this function has returned, so it holds its own copies and must not
    // refer to the visit.
    return computeLater([ownerId, id, number, bytes = request.body] {
        // prepare runs while the lambda is being made, thus still on the worker. The writer
        // receives the finished picture and is not held up by decoding.
        const auto store = [ownerId, id, number, picture = UploadPicture::prepare(bytes)](const Serving& serving) {
            const Upload upload = ownUpload(serving, ownerId, id);
            addUploadPicture(serving, upload, number, picture);
            return Reply(QJsonObject{{"seeds", QJsonArray{finishedRecord(serving, upload)}}, {"loadMore", "no"}});
        };
        return transactLater(Kind::Write, store);
    });
}

}  // namespace

Subject postingSubject() {
    // The picture route is a Read although it ends in a write, because its handler only looks; the
    // write is a transaction of its own.
    return {.actions =
                {
                    {"check_image_slots", Access::Player, checkImageSlots, Kind::Read},
                    {"checkSeed", Access::Anyone, checkSeed, Kind::Read},
                    {"postUpload", Access::Player, postRecord},
                },
            .routes = {{Method::Post, kUploadImagePath, receivePicture,
                        [](const Content& content) { return sendableSize(content, PictureSending::AsPosted); },
                        Kind::Read}}};
}

}  // namespace tollundra::server
