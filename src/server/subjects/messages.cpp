// Reading and writing the entries of a conversation.
#include <QDateTime>

#include "protocol/conversations.h"
#include "server/dispatch/conversation_access.h"
#include "server/dispatch/paging.h"
#include "server/model/social.h"

namespace tollundra::server {
namespace {

// Reads and posts the entries of conversations, and keeps track of how far each participant has
// read. getMessages pages back through the history and getNewMessages fetches what came after a
// known entry; both build on selectEntries, answer through entriesReply and move the read mark
// with markRead. A kick divides the history: while out, the caller sees nothing past it, and once
// back, nothing up to it. postmessage writes to a given conversation or, if none is named, finds
// or starts one for the listed players.
Sql selectEntries(qint64 conversationId) {
    return {
        "SELECT messages.id, type, message, udid, nickname, avatar, messages.created_at "
        "FROM messages JOIN users ON users.id = user_id WHERE conversation_id = ?",
        conversationId};
}

// The entries, and the conversation's state as the last element.
QJsonArray entriesReply(const Call& call, const Rows& entries, bool isClosed) {
    QJsonArray reply = jsonArray(entries, [&](const Row& row) {
        QJsonObject entry = row.json();
        // take() removes the raw time, which goes out as a formatted date and as an age in seconds
        // instead.
        const UnixTime time = entry.take("created_at").toInteger();
        entry["date"] = QDateTime::fromSecsSinceEpoch(time).toString(kMessageDateFormat);
        entry["diff"] = call.now - time;
        return entry;
    });
    // Added in every case, so an open conversation ends in an empty text and the app can always
    // strip the last element.
    reply.append(isClosed ? "closed" : "");
    return reply;
}

// The entry of the caller's latest kick, or 0. Who is invited back reads from there on: the app would take the old
// kick for a new one.
qint64 lastKick(const Call& call, qint64 conversationId) {
    return call.db.integer("SELECT kicked_id FROM participants WHERE conversation_id = ? AND user_id = ?",
                           conversationId, call.user().id);
}

bool isKicked(const Call& call, qint64 conversationId) {
    return call.db.exists("SELECT 1 FROM participants WHERE conversation_id = ? AND user_id = ? AND state = 'kicked'",
                          conversationId, call.user().id);
}

// Entries must be in ascending order, since the last one is taken as the newest. The mark never
// moves back: at 40, reading a page that ends at 35 leaves it at 40.
void markRead(const Call& call, qint64 conversationId, const Rows& entries) {
    if (entries.empty()) return;
    call.db.run("UPDATE participants SET last_read_id = max(last_read_id, ?) WHERE conversation_id = ? AND user_id = ?",
                entries.back().integer("id"), conversationId, call.user().id);
}

// All that is left of a conversation for a caller who was in it: the entry that tells how they came to be out.
std::optional<Row> ownDeparture(const Call& call, qint64 conversationId) {
    return call.db.row(selectEntries(conversationId)
                           .add("AND type IN ('left', 'kicked') AND user_id IN (SELECT user_id FROM participants "
                                "WHERE conversation_id = ? AND user_id = ? AND state != 'present') "
                                "ORDER BY messages.id DESC LIMIT 1",
                                conversationId, call.user().id));
}

Reply getMessages(const Call& call) {
    // Must come before ownConversation, as this caller is no longer present. Only leaving is
    // reported as closed; a kick is told by its entry alone.
    if (const auto departure = ownDeparture(call, call.params.integer("session"))) {
        return entriesReply(call, {*departure}, departure->text("type") == "left");
    }
    const Conversation conversation = ownConversation(call, "session");
    Sql query = selectEntries(conversation.id);
    query.add("AND messages.id > ? ORDER BY messages.id DESC", lastKick(call, conversation.id));
    // Paging counts from the newest entry, so the page arrives in descending order and is turned
    // round for the app and markRead. With entries 1 to 30 and ten to a page, the first page is 30
    // to 21 and is sent as 21 to 30.
    Rows entries = fetchPage(call.db, query, Paging::of(call.params)).rows;
    std::ranges::reverse(entries);
    markRead(call, conversation.id, entries);
    return entriesReply(call, entries, conversation.isClosed());
}

Reply getNewMessages(const Call& call) {
    if (namesNoConversation(call, "session")) return entriesReply(call, {}, false);
    const qint64 id = call.params.integer("session");
    // The query ends in an open AND, which the bound completes: up to the kick for a kicked
    // caller, after it for a present one.
    const auto newEntries = [&](const Sql& bound) {
        Sql query = selectEntries(id);
        // The app shows the caller's own messages as it sends them.
        query.add("AND messages.id > ? AND NOT (type = 'message' AND user_id = ?) AND",
                  call.params.integer("lastMsgId"), call.user().id);
        return call.db.rows(query.add(bound).add("ORDER BY messages.id LIMIT ?", Paging::kMostRows));
    };
    // The bound includes the kick itself, which is how the app learns of it. With a kick at 50 and
    // 48 as the last known entry, this can return 49 and 50 but never 51; once invited back, the
    // caller gets entries from 51 on. Nothing is marked as read here.
    if (isKicked(call, id)) return entriesReply(call, newEntries({"messages.id <= ?", lastKick(call, id)}), false);

    const Conversation conversation = ownConversation(call, "session");
    const Rows entries = newEntries({"messages.id > ?", lastKick(call, id)});
    markRead(call, id, entries);
    return entriesReply(call, entries, conversation.isClosed());
}

QJsonObject status(const char* word) { return {{"status", word}}; }

QJsonObject sent(const Call& call, const Conversation& conversation, const QString& text) {
    postMessage(call, conversation, call.user(), text);
    // The id matters after a first message, when the app does not know the conversation yet.
    return {{"status", "Sent"}, {"sessionid", QString::number(conversation.id)}};
}

// Several first messages may be under way at once, so an earlier one may have started the conversation already.
QJsonObject postFirstMessage(const Call& call, const QString& text) {
    const std::vector<User> players = callerWithUsers(call);
    // Everyone must follow everyone. The caller's side is checked first, so that the reply tells
    // whether the caller or another player has yet to follow.
    if (!followsAll(call, call.user(), players)) return status("Not following");
    if (!std::ranges::all_of(players, [&](const User& player) { return followsAll(call, player, players); })) {
        return status("User not following");
    }
    const auto existing = findConversationOf(call, players);
    return sent(call, existing ? *existing : startConversation(call, players), text);
}

Reply postmessage(const Call& call) {
    const QString text = call.params.text("message", kMostMessageBytes);
    if (text.isEmpty()) throw Refusal(Status::BadRequest, "the message is empty");
    if (namesNoConversation(call, "sessionid")) return postFirstMessage(call, text);

    const auto conversation = findConversation(call, call.params.integer("sessionid"));
    // An absent conversation and one the caller is not in get the same answer, so ids cannot be
    // probed.
    if (!conversation || !conversation->has(call.user())) return status("Not participating");
    if (conversation->isClosed()) {
        return status(conversation->isTicket ? "Ticket has been closed" : "User not following");
    }
    // Tickets need no following. Elsewhere the caller must still follow those present;
    // participants who have left no longer matter.
    if (!conversation->isTicket && !followsAll(call, call.user(), conversation->present)) {
        return status("Not following");
    }
    return sent(call, *conversation, text);
}

}  // namespace

// The two fetching actions are not marked Kind::Read, because markRead writes to the participants.
Subject messagesSubject() {
    return {.actions = {
                {"get_messages", Access::Player, getMessages},
                {"get_new_messages", Access::Player, getNewMessages},
                {"postmessage", Access::Player, postmessage},
            }};
}

}  // namespace tollundra::server
