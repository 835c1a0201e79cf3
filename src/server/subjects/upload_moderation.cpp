// What moderators do about an upload: withholding, flagging and moving it, and turning its seed into a number.
#include "protocol/constants.h"
#include "server/dispatch/named.h"
#include "server/model/uploads.h"

namespace tollundra::server {
namespace {

// Each call turns the mark over, so a second report takes the first one back. NOT flips it inside
// one statement, and the row is read again afterwards so that the answer tells what is stored. The
// upload is named by "id" here, unlike in the other three actions.
Reply reportSeed(const Call& call) {
    const qint64 id = namedUpload(call, "id").id;
    call.db.run("UPDATE uploads SET reported = NOT reported WHERE id = ?", id);
    return call.db.exists("SELECT 1 FROM uploads WHERE id = ? AND reported", id) ? "Reported" : "Unreported";
}

// Another switch: the new state is the opposite of the stored one and is worked out before the
// write. Taking the flag off also empties the notice, whatever text came with the call.
Reply flagUpload(const Call& call) {
    const qint64 id = namedUpload(call).id;
    const QString notice = call.params.text("notice", kFlagNoticeBytes);
    const bool flagged = !call.db.exists("SELECT 1 FROM uploads WHERE id = ? AND flagged", id);
    call.db.run("UPDATE uploads SET flagged = ?, flag_notice = ? WHERE id = ?", flagged, flagged ? notice : QString(""),
                id);
    return flagged ? "Flagged" : "Unflagged";
}

// The title becomes the decimal text of a signed 64-bit number. The lower bound is the smallest
// such number, so negative seeds pass: -42 is stored as "-42".
Reply updateSeedId(const Call& call) {
    const qint64 seed = call.params.integer("newSeed", std::numeric_limits<qint64>::min());
    call.db.run("UPDATE uploads SET title = ? WHERE id = ?", QString::number(seed), namedUpload(call).id);
    return "Updated";
}

// Pictures are found by their file name alone, so none has to move.
Reply moveUpload(const Call& call) {
    // The caller says where it believes the upload lies. If another move came first, the places
    // differ and the upload stays where that move put it.
    const Params& params = call.params;
    const Upload upload = namedUpload(call);
    const Place from{params.text("categoryFrom"), params.text("platformFrom"), params.text("versionFrom")};
    if (from != upload.place) return "Already moved";

    const auto to = call.content.settings().resolve(
        {params.text("categoryTo"), params.text("platformTo"), params.text("versionTo")});
    if (!to) throw Refusal(Status::BadRequest, "no such section, platform or version");
    // What is written is the place that the settings resolved, not the caller's own words.
    call.db.run("UPDATE uploads SET category = ?, platform = ?, version = ? WHERE id = ?", to->category, to->platform,
                to->version, upload.id);
    return "Moved";
}

}  // namespace

Subject uploadModerationSubject() {
    return {.actions = {
                {"report_seed", Access::Moderator, reportSeed},
                {"flagUpload", Access::Moderator, flagUpload},
                {"update_seed_id", Access::Moderator, updateSeedId},
                {"moveUpload", Access::Moderator, moveUpload},
            }};
}

}  // namespace tollundra::server
