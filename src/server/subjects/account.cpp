// What players change about themselves: names, bios, avatar and the online badge.
#include "protocol/avatar_codes.h"
#include "protocol/profile_limits.h"
#include "server/dispatch/subject.h"
#include "server/model/names.h"

namespace tollundra::server {
namespace {

constexpr std::chrono::hours kRenamingPause(48);

// Each of the two names has its own pause, counted from the time in the column `changedAt`.
Reply rename(const Call& call, const char* key, const Sql& changedAt, auto check, auto store) {
    // The pause is looked at before the name is checked, so "hasedited" comes back even for a name
    // that would be refused. A name that fails its check is not stored and starts no pause.
    const User& user = call.user();
    // 48 hours are 172800 seconds: after a change at 1000000, renaming is refused until 1172799
    // and allowed from 1172800 on. Values are bound in the order of the question marks, so the id
    // comes before the time.
    if (call.db.exists(Sql("SELECT 1 FROM users WHERE id = ? AND").add(changedAt).add("> ?"), user.id,
                       call.ago(kRenamingPause))) {
        return "hasedited";
    }
    const CheckedName checked = check(call, call.params.text(key), user);
    if (!checked.error.isEmpty()) return checked.error;
    store(call, user, checked.name);
    call.db.run(Sql("UPDATE users SET").add(changedAt).add("= ? WHERE id = ?"), call.now, user.id);
    return "success";
}

Reply updateNickname(const Call& call) {
    return rename(call, "nickname", "nickname_changed_at", checkNickname, setNickname);
}

Reply updateUsertag(const Call& call) {
    return rename(call, "usertag", "usertag_changed_at", checkUsertag, setUsertag);
}

Reply getBios(const Call& call) { return QJsonObject{{"bios", call.user().bios}}; }

Reply updateBios(const Call& call) {
    call.db.run("UPDATE users SET bios = ? WHERE id = ?", call.params.text("bios", kMostBiosBytes), call.user().id);
    return "Updated";
}

Reply updateAccountSettings(const Call& call) {
    // The result is not used, since the statement below names its column itself. A second field
    // would need a choice of column here.
    call.params.oneOf("field", {"statusBadge"});
    call.db.run("UPDATE users SET status_badge = ? WHERE id = ?", call.params.flag("state"), call.user().id);
    return "Updated";
}

Reply uploadAvatar(const Call& call) {
    const QString code = call.params.text("avatar");
    // Checked before the update, so that a malformed code leaves the stored avatar as it was.
    if (!isCompleteAvatarCode(code)) throw Refusal(Status::BadRequest, "malformed avatar");
    call.db.run("UPDATE users SET avatar = ? WHERE id = ?", code, call.user().id);
    return "Updated";
}

}  // namespace

// Only getBios is marked as a read, because the others update the users table.
Subject accountSubject() {
    return {.actions = {
                {"updateNickname", Access::Player, updateNickname},
                {"updateUsertag", Access::Player, updateUsertag},
                {"getBios", Access::Player, getBios, Kind::Read},
                {"updateBios", Access::Player, updateBios},
                {"updateAccountSettings", Access::Player, updateAccountSettings},
                {"upload_avatar", Access::Player, uploadAvatar},
            }};
}

}  // namespace tollundra::server
