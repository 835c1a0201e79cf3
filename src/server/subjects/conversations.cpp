// Finding a player's conversations, their settings, and leaving them.
#include "server/dispatch/conversation_access.h"
#include "server/dispatch/named.h"
#include "server/dispatch/paging.h"
#include "server/model/conversation_records.h"
#include "server/model/social.h"

namespace tollundra::server {
namespace {

// Lists a player's conversations, looks up single ones and changes the caller's part in them.
// Lookups end in a conversation record made for the caller, whether they start from an id, a set
// of players or one followed player. Changes first resolve the conversation with ownConversation,
// then touch the caller's participant row or the conversation itself.
constexpr qsizetype kMostNameBytes = 400;

// The records, and their total as the last element.
Reply fetchPmSessions(const Call& call) {
    const QString search = call.params.textOr("searchString");
    // Shared by the page and the count, so that both apply the same filter. A conversation matches
    // by its name or by the nickname of another participant who was not kicked; one who left still
    // counts.
    const Sql matching(
        "FROM participants AS own JOIN conversations ON conversations.id = own.conversation_id "
        "WHERE own.user_id = ? AND own.state = 'present' AND (contains(name, ?) OR EXISTS ("
        "SELECT 1 FROM participants JOIN users ON users.id = user_id WHERE conversation_id = conversations.id "
        "AND user_id != own.user_id AND state != 'kicked' AND contains(nickname, ?)))",
        call.user().id, search, search);
    Sql query("SELECT conversations.id");
    query.add(matching).add("ORDER BY (SELECT max(id) FROM messages WHERE conversation_id = conversations.id) DESC");

    QJsonArray reply = jsonArray(fetchPage(call.db, query, Paging::of(call.params)).rows, [&](const Row& row) {
        return conversationRecord(call, findConversation(call, row.integer("id")).value(), call.user());
    });
    // Counts all matches, not just the page: 25 matches at 10 to a page give ten records followed
    // by 25.
    reply.append(call.db.integer(Sql("SELECT count(*)").add(matching)));
    return reply;
}

// The other players are the keys of the "users" object; its values are not read.
Reply getPmSession(const Call& call) {
    return conversationRecordOf(call, callerWith(call, call.params.object("users").keys()));
}

Reply getPmSessionBySessionid(const Call& call) {
    // Text that is no number turns into 0 and is looked up like any id, so it leads to the reply
    // below rather than a refusal.
    const auto conversation = findConversation(call, call.params.text("sessionid").toLongLong());
    if (!conversation) return "PM Session does not exist";
    if (!conversation->has(call.user())) return "Can not access PM session";
    return conversationRecord(call, *conversation, call.user());
}

Reply checkIfFollowing(const Call& call) {
    const User other = namedPlayer(call, "fetchUdid");
    // Following must be mutual; one direction alone gives "notFollowing".
    if (!followEachOther(call, call.user().id, other.id)) return "notFollowing";
    return conversationRecordOf(call, {call.user(), other});
}

Reply togglePmNotification(const Call& call) {
    // Without a conversation there is nothing to set, so this returns before ownConversation looks
    // for one.
    if (namesNoConversation(call, "session")) return {};
    // The setting sits in the caller's participant row, so the others keep theirs.
    call.db.run("UPDATE participants SET notify = ? WHERE conversation_id = ? AND user_id = ?",
                call.params.flag("toggle"), ownConversation(call, "session").id, call.user().id);
    return {};
}

Reply updatePmSession(const Call& call) {
    if (namesNoConversation(call, "sessionid")) return {};
    renameConversation(call, ownConversation(call, "sessionid"), call.params.text("sessionName", kMostNameBytes));
    return {};
}

Reply deletePmSession(const Call& call) {
    const Conversation conversation = ownConversation(call, "session");
    // A closed conversation is deleted as a whole, for everyone in it. An open one goes on for the
    // others, and the caller only leaves.
    if (conversation.isClosed()) {
        call.db.run("DELETE FROM conversations WHERE id = ?", conversation.id);
    } else {
        leave(call, conversation, call.user());
    }
    return {};
}

}  // namespace

Subject conversationsSubject() {
    return {.actions = {
                {"fetch_pm_sessions", Access::Player, fetchPmSessions, Kind::Read},
                {"get_pm_session", Access::Player, getPmSession, Kind::Read},
                {"get_pm_session_by_sessionid", Access::Player, getPmSessionBySessionid, Kind::Read},
                {"check_if_following", Access::Player, checkIfFollowing, Kind::Read},
                {"toggle_pm_notification", Access::Player, togglePmNotification},
                {"updatePMSession", Access::Player, updatePmSession},
                {"delete_pm_session", Access::Player, deletePmSession},
            }};
}

}  // namespace tollundra::server
