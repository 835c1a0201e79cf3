// What moderators do about a player: flagging them, and clearing what they wrote on their profile.
#include "protocol/constants.h"
#include "server/dispatch/named.h"
#include "server/model/linked_names.h"

namespace tollundra::server {
namespace {

// Flags players and blanks what they wrote on their profiles. The three clearing actions find the
// player by "fetchUdid" through this function, while flagUser reads "flaggedUdid". Flagging is a
// toggle, so flagUser first asks isFlagged for the present state and writes the opposite. The
// usertag differs from the rest: its action is open to players, and the handler itself checks the
// list of usertag administrators.
User shownUser(const Call& call) { return namedPlayer(call, "fetchUdid"); }

bool isFlagged(const Call& call, const QString& udid) {
    // A udid that belongs to nobody finds no row, so checkIfUserFlagged answers "Unflagged" for it
    // instead of refusing.
    return call.db.exists("SELECT 1 FROM users WHERE udid = ? AND flagged", udid);
}

const char* flagWord(bool flagged) { return flagged ? "Flagged" : "Unflagged"; }

Reply checkIfUserFlagged(const Call& call) { return flagWord(isFlagged(call, call.params.text("fetchUdid"))); }

Reply flagUser(const Call& call) {
    const User user = namedPlayer(call, "flaggedUdid");
    const QString notice = call.params.has("notice") ? call.params.text("notice", kFlagNoticeBytes) : QString();
    const bool flagged = !isFlagged(call, user.udid);
    // Both directions write all three columns. Lifting a flag without a notice thus empties the
    // old one, and the nickname is taken down anew each time.
    call.db.run("UPDATE users SET flagged = ?, flag_notice = ?, nickname_when_flagged = nickname WHERE id = ?", flagged,
                notice, user.id);
    return flagWord(flagged);
}

Reply reportBios(const Call& call) {
    call.db.run("UPDATE users SET bios = '' WHERE id = ?", shownUser(call).id);
    return "reported";
}

// A name that the player has replaced meanwhile is not the one that was reported, and stays.
Reply reportLinkedAccount(const Call& call) {
    // A column's name cannot be bound as a value and has to become part of the statement, which is
    // why it is picked from a fixed list.
    const Sql column = linkedNameColumn(call.params.oneOf("linkaccid", {"xbox", "mojang", "psn"}));
    // The two values are bound in the order of their question marks, first the name and then the
    // id. If the name no longer matches, no row changes and the reply is still "reported".
    call.db.run(Sql("UPDATE users SET").add(column).add("= '' WHERE").add(column).add("= ? AND id = ?"),
                call.params.text("linkaccname"), shownUser(call).id);
    return "reported";
}

Reply reportUsertag(const Call& call) {
    // Being a moderator does not matter here, only the list in the settings does.
    if (!call.content.settings().usertagAdminUdids.contains(call.user().udid)) {
        throw Refusal(Status::Forbidden, "not an administrator of usertags");
    }
    setUsertag(call, shownUser(call), "");
    return "Reported";
}

}  // namespace

Subject profileModerationSubject() {
    return {.actions = {
                {"check_if_user_flagged", Access::Moderator, checkIfUserFlagged, Kind::Read},
                {"flagUser", Access::Moderator, flagUser},
                {"reportBios", Access::Moderator, reportBios},
                {"report_linked_account", Access::Moderator, reportLinkedAccount},
                {"reportUsertag", Access::Player, reportUsertag},
            }};
}

}  // namespace tollundra::server
