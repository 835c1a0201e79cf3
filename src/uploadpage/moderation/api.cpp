/*
 * Sends a moderator's decisions about an upload to the server, one named action with its JSON keys
 * per function. Except for the seed change, the reply is turned into a typed result for `done`.
 * The owner and both callbacks are moved into the request, so nothing here waits or keeps state.
 */
#include "uploadpage/moderation/api.h"

#include "core/network/replies.h"

namespace tollundra::uploadpage::api {

void report_seed(Owner owner, const WireId& id, OnReply<bool> done, OnFailure failed) {
    creator::ask(std::move(owner), {"report_seed", {{"id", id.json()}}}, reply::says("Reported"), std::move(done),
                 std::move(failed));
}

void update_seed_id(Owner owner, const WireId& id, const QString& newSeed, std::function<void()> done,
                    OnFailure failed) {
    creator::send(std::move(owner), {"update_seed_id", {{"seedid", id.json()}, {"newSeed", newSeed}}}, std::move(done),
                  std::move(failed));
}

void flagUpload(Owner owner, const WireId& id, const QString& notice, OnReply<Flagging> done, OnFailure failed) {
    using enum Flagging;
    // The two words map to their own results, and Refused is the fallback for another reply.
    creator::ask(std::move(owner), {"flagUpload", {{"seedid", id.json()}, {"notice", notice}}},
                 reply::wordOr(Refused, {{"Flagged", Flagged}, {"Unflagged", Unflagged}}), std::move(done),
                 std::move(failed));
}

void moveUpload(Owner owner, const UploadPageRecord& page, const UploadPlace& to, OnReply<Move> done,
                OnFailure failed) {
    // Dereferenced unchecked, so the page record must hold an upload.
    const UploadRecord& upload = *page.upload;
    // Binds by position: the three entries are all strings, so a changed order in UploadPlace
    // would swap the keys below without a compile error.
    const auto& [category, platform, version] = to;
    const QJsonObject keys{{"categoryFrom", upload.category}, {"platformFrom", upload.platform},
                           {"versionFrom", upload.version},   {"categoryTo", category},
                           {"platformTo", platform},          {"versionTo", version},
                           {"uploadDate", upload.date},       {"date", upload.date},
                           {"pictures", upload.pictures},     {"filename", upload.filename},
                           {"seedid", page.id.json()}};
    creator::ask(std::move(owner), {"moveUpload", keys},
                 reply::wordOr(Move::Moved, {{"Already moved", Move::AlreadyMoved}}), std::move(done),
                 std::move(failed));
}

}  // namespace tollundra::uploadpage::api
