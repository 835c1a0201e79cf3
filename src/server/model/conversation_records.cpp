/*
 * Builds the JSON in which the app sees a conversation: its settings, the other participants and a
 * status. A stored conversation is read through the viewer's own row in participants, so two
 * viewers can get different records of it. For players who have no conversation yet, a similar
 * record is made up from their user data, without writing anything.
 */
#include "server/model/conversation_records.h"

#include "protocol/conversations.h"
#include "protocol/json.h"

namespace tollundra::server {
namespace {

void setOthers(QJsonObject& record, const QJsonArray& summaries) {
    QStringList nicknames;
    for (const auto& summary : summaries) nicknames.append(summary[u"nickname"].toString());
    record["users"] = summaries;
    record["nicknames"] = nicknames.join(", ");
}

// Who closed the conversation, or else the latest news that the viewer has not read.
void setStatus(QJsonObject& record, const Context& context, const Conversation& conversation, const User& viewer,
               qint64 lastReadId) {
    // With 40 last read, a message of the viewer's own at 41, a join at 42 and a departure at 43,
    // an open conversation reports 42, "inviteduser". The viewer's own join does count: join()
    // sets their last read entry just before it, so a new guest sees that status with their own
    // nickname.
    Sql query("SELECT type, nickname FROM messages JOIN users ON users.id = user_id WHERE conversation_id = ? AND",
              conversation.id);
    if (conversation.isClosed()) {
        query.add("type = 'left'");
    } else {
        query.add("messages.id > ? AND (type = 'joined' OR (type = 'message' AND user_id != ?))", lastReadId,
                  viewer.id);
    }
    const auto entry = context.db.row(query.add("ORDER BY messages.id DESC LIMIT 1"));
    const QMap<QString, QString> statuses{{"left", "closed"}, {"joined", "inviteduser"}, {"message", "newmessage"}};
    record["status"] = entry ? statuses[entry->text("type")] : QString();
    record["lastActionBy"] = entry ? entry->text("nickname") : QString();
}

}  // namespace

// The viewer must have a row in the conversation, or value() throws. The row read here mixes two
// people: notify and last_read_id are the viewer's, while udid is the admin's.
QJsonObject conversationRecord(const Context& context, const Conversation& conversation, const User& viewer) {
    const Row own =
        context.db
            .row(
                "SELECT participants.id, notify, last_read_id, name, type, udid FROM participants "
                "JOIN conversations ON conversations.id = conversation_id JOIN users ON users.id = admin_id "
                "WHERE conversation_id = ? AND user_id = ?",
                conversation.id, viewer.id)
            .value();
    QJsonObject record{{"sessionid", QString::number(conversation.id)},
                       {"sessionName", own["name"]},
                       {"sessionType", own["type"]},
                       {"admin", own["udid"]},
                       {"notifications", json::yesNo(own.flag("notify"))},
                       {"rowid", own["id"]}};

    // Those who left or unfollowed stay in this list; the kicked are taken out.
    Sql others("SELECT");
    others.add(kUserSummaryColumns)
        .add("FROM participants JOIN users ON users.id = user_id")
        .add("WHERE conversation_id = ? AND user_id != ? AND state != 'kicked' ORDER BY participants.id",
             conversation.id, viewer.id);
    setOthers(record, jsonArray(context.db.rows(others)));
    setStatus(record, context, conversation, viewer, own.integer("last_read_id"));
    return record;
}

QJsonObject conversationRecordOf(const Context& context, const std::vector<User>& players) {
    const User& viewer = players.front();
    if (const auto existing = findConversationOf(context, players)) {
        return conversationRecord(context, *existing, viewer);
    }
    // There is no "rowid" here, as the viewer has no row in participants to name.
    QJsonObject record{
        {"sessionid", kNoConversation}, {"sessionName", ""}, {"sessionType", "pm"}, {"admin", viewer.udid},
        {"notifications", "yes"},       {"status", ""},      {"lastActionBy", ""}};
    QJsonArray others;
    for (const User& player : players) {
        if (player.id != viewer.id) others.append(userSummary(player));
    }
    setOthers(record, others);
    return record;
}

}  // namespace tollundra::server
