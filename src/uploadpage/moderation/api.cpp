#include "uploadpage/moderation/api.h"

#include "core/network/replies.h"

namespace tollundra::uploadpage::api {

void report_seed(Owner owner, UploadId id, OnReply<bool> done, OnFailure failed) {
    creator::ask(std::move(owner), {"report_seed", {{"id", id}}}, reply::says("Reported"), std::move(done),
                 std::move(failed));
}

void update_seed_id(Owner owner, UploadId id, const QString& newSeed, std::function<void()> done, OnFailure failed) {
    creator::send(std::move(owner), {"update_seed_id", {{"seedid", id}, {"newSeed", newSeed}}}, std::move(done),
                  std::move(failed));
}

void flagUpload(Owner owner, UploadId id, const QString& notice, OnReply<Flagging> done, OnFailure failed) {
    using enum Flagging;
    creator::ask(std::move(owner), {"flagUpload", {{"seedid", id}, {"notice", notice}}},
                 reply::wordOr(Refused, {{"Flagged", Flagged}, {"Unflagged", Unflagged}}), std::move(done),
                 std::move(failed));
}

void moveUpload(Owner owner, const UploadRecord& upload, const UploadPlace& to, OnReply<Move> done, OnFailure failed) {
    const auto& [category, platform, version] = to;
    const QJsonObject keys{{"categoryFrom", upload.category},
                           {"platformFrom", upload.platform},
                           {"versionFrom", upload.version},
                           {"categoryTo", category},
                           {"platformTo", platform},
                           {"versionTo", version},
                           {"uploadDate", upload.date},
                           {"date", upload.date},
                           {"pictures", upload.pictures},
                           {"filename", upload.filename},
                           {"seedid", upload.id}};
    creator::ask(std::move(owner), {"moveUpload", keys},
                 reply::wordOr(Move::Moved, {{"Already moved", Move::AlreadyMoved}}), std::move(done),
                 std::move(failed));
}

}  // namespace tollundra::uploadpage::api
