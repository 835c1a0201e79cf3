// What players change about themselves: names, bios, avatar and the online badge.
#include "protocol/avatar_codes.h"
#include "server/dispatch/subject.h"
#include "server/model/names.h"

namespace tollundra::server {
namespace {

constexpr std::chrono::hours kRenamingPause(48);
constexpr qsizetype kMostBiosBytes = 220;

Reply updateNickname(const Call& call) {
    const User& user = call.user();
    if (call.db.exists("SELECT 1 FROM users WHERE id = ? AND nickname_changed_at > ?", user.id,
                       call.ago(kRenamingPause))) {
        return "hasedited";
    }
    const CheckedName nickname = checkNickname(call, call.params.text("nickname"), user);
    if (!nickname.error.isEmpty()) return nickname.error;
    setNickname(call, user, nickname.name);
    call.db.run("UPDATE users SET nickname_changed_at = ? WHERE id = ?", call.now, user.id);
    return "success";
}

Reply updateUsertag(const Call& call) {
    const User& user = call.user();
    if (call.db.exists("SELECT 1 FROM users WHERE id = ? AND usertag_changed_at > ?", user.id,
                       call.ago(kRenamingPause))) {
        return "hasedited";
    }
    const CheckedName usertag = checkUsertag(call, call.params.text("usertag"), user);
    if (!usertag.error.isEmpty()) return usertag.error;
    setUsertag(call, user, usertag.name);
    call.db.run("UPDATE users SET usertag_changed_at = ? WHERE id = ?", call.now, user.id);
    return "success";
}

Reply getBios(const Call& call) { return QJsonObject{{"bios", call.user().bios}}; }

Reply updateBios(const Call& call) {
    call.db.run("UPDATE users SET bios = ? WHERE id = ?", call.params.text("bios", kMostBiosBytes), call.user().id);
    return "Updated";
}

Reply updateAccountSettings(const Call& call) {
    call.params.oneOf("field", {"statusBadge"});
    call.db.run("UPDATE users SET status_badge = ? WHERE id = ?", call.params.flag("state"), call.user().id);
    return "Updated";
}

Reply uploadAvatar(const Call& call) {
    const QString code = call.params.text("avatar");
    if (!isCompleteAvatarCode(code)) throw Refusal(Status::BadRequest, "malformed avatar");
    call.db.run("UPDATE users SET avatar = ? WHERE id = ?", code, call.user().id);
    return "Updated";
}

}  // namespace

Subject accountSubject() {
    return {.actions = {
                {"updateNickname", Access::Player, updateNickname},
                {"updateUsertag", Access::Player, updateUsertag},
                {"getBios", Access::Player, getBios},
                {"updateBios", Access::Player, updateBios},
                {"updateAccountSettings", Access::Player, updateAccountSettings},
                {"upload_avatar", Access::Player, uploadAvatar},
            }};
}

}  // namespace tollundra::server
