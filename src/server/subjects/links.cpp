// What the links in texts and notifications lead to. An upload that the caller may not see looks absent.
#include "server/dispatch/subject.h"
#include "server/model/uploads.h"

namespace tollundra::server {
namespace {

// Anyone can type a link, so an id that is no number names nothing rather than being malformed.
Rows linkedUpload(const Call& call, const char* key) {
    return call.db.rows(selectUploads(call.caller).add("AND uploads.id = ?", call.params.text(key).toLongLong()));
}

Reply getSpecificSeed(const Call& call) {
    return QJsonObject{{"seeds", jsonArray(linkedUpload(call, "seedid"), uploadRecord)}};
}

Reply getUploadNameById(const Call& call) {
    const Rows rows = linkedUpload(call, "id");
    return rows.empty() ? "Unknown upload" : rows.front().text("title");
}

Reply getNicknameByUsertag(const Call& call) {
    const auto user = findUserByUsertag(call, call.params.text("usertag"));
    return user ? user->nickname : "Unknown user";
}

}  // namespace

Subject linksSubject() {
    return {.actions = {
                {"get_specific_seed", Access::Anyone, getSpecificSeed, Kind::Read},
                {"get_upload_name_by_id", Access::Anyone, getUploadNameById, Kind::Read},
                {"getNicknameByUsertag", Access::Anyone, getNicknameByUsertag, Kind::Read},
            }};
}

}  // namespace tollundra::server
