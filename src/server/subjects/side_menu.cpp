// The counters of the side menu.
#include "server/dispatch/subject.h"
#include "server/model/social.h"

namespace tollundra::server {
namespace {

// Counts a message when its id is above the participant's last_read_id, so the ids must grow with
// time. With last_read_id 40 and messages 39, 41 and 42 from others, the result is 2. The player's
// own messages do not count, nor do other types or conversations where the state is not 'present'.
qint64 countUnreadMessages(const Call& call) {
    return call.db.integer(
        "SELECT count(*) FROM participants JOIN messages USING (conversation_id) "
        "WHERE participants.user_id = ? AND participants.state = 'present' AND messages.id > participants.last_read_id "
        "AND messages.type = 'message' AND messages.user_id != participants.user_id",
        call.user().id);
}

Reply getSideMenuInfo(const Call& call) {
    const qint64 id = call.user().id;
    return QJsonObject{{"pms", countUnreadMessages(call)},
                       {"followers", countFollowers(call, id)},
                       {"following", countFollowings(call, id)}};
}

Reply getReportsCount(const Call& call) { return call.db.integer("SELECT count(*) FROM reports WHERE state = 'open'"); }

}  // namespace

Subject sideMenuSubject() {
    return {.actions = {
                {"getSideMenuInfo", Access::Player, getSideMenuInfo, Kind::Read},
                {"getReportsCount", Access::Moderator, getReportsCount, Kind::Read},
            }};
}

}  // namespace tollundra::server
